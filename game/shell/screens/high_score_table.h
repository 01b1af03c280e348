// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/error.h"

namespace quarrion::shell {

// One row of the high-score table, kept as the text the file holds: the name right-aligned to
// kHighScoreFieldWidth, the score as its decimal digits.
struct HighScoreEntry {
  std::string name;
  std::string score;

  friend bool operator==(const HighScoreEntry&, const HighScoreEntry&) = default;
};

inline constexpr int kHighScoreEntries = 10;
inline constexpr std::size_t kHighScoreFieldWidth = 15;

// The ten best scores, best first, for the whole run of the game. Its file "scores.scs" holds one
// scrambled line: for every entry "*", the name, "#", the score. A file that is missing, unreadable
// or short of entries gives the default table (ten times "Plim" with 1000), so a damaged file never
// stops the game and the next write replaces it with a complete one.
//
// Scores stay text: a score that an edited file holds and that is not a decimal integer is written
// back exactly as it was read, and ranks as 0.
class HighScoreTable {
 public:
  HighScoreTable();  // the default table

  static HighScoreTable FromLine(std::string_view line);
  // The table of the line; nothing when the line runs out before all ten entries are found.
  static std::optional<HighScoreTable> Parse(std::string_view line);
  static HighScoreTable Read(const std::filesystem::path& file);
  std::string ToLine() const;
  std::optional<Error> Write(const std::filesystem::path& file) const;

  // 1..10: the first entry whose score is strictly below `score`; 0 when none is.
  int Rank(std::int32_t score) const;
  // Moves entries rank..9 one place down (the old tenth is lost) and writes the new entry there:
  // the first 15 characters of name, right-aligned, and the score in decimal.
  void Store(int rank, std::string_view name, std::int32_t score);
  // Left-pads every name shorter than 15 characters with spaces.
  void PadNames();

  // Entries are numbered 1..10.
  const HighScoreEntry& entry(int number) const { return entries_[number - 1]; }

  friend bool operator==(const HighScoreTable&, const HighScoreTable&) = default;

 private:
  std::array<HighScoreEntry, kHighScoreEntries> entries_;
};

// The value a stored score ranks with: its decimal value, or 0 when it is not a decimal integer.
std::int64_t RankingValue(std::string_view score);

}  // namespace quarrion::shell
