// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/high_score_table.h"

#include <charconv>

#include "common/scramble_codec.h"

namespace quarrion::shell {
namespace {

std::string RightAligned(std::string name) {
  if (name.size() < kHighScoreFieldWidth) name.insert(0, kHighScoreFieldWidth - name.size(), ' ');
  return name;
}

std::string FirstField(std::string_view text) {
  return std::string(text.substr(0, kHighScoreFieldWidth));
}

// Cuts the text after the last `mark` off `line` (the mark too) and returns it, or nothing when
// the line holds no such mark.
std::optional<std::string_view> CutAfterLast(std::string_view& line, char mark) {
  const std::size_t at = line.rfind(mark);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view field = line.substr(at + 1);
  line = line.substr(0, at);
  return field;
}

}  // namespace

HighScoreTable::HighScoreTable() {
  entries_.fill({RightAligned("Plim"), "1000"});
}

// Read from the end, so that a longer line yields its last ten entries and whatever stands in
// front of the first "*" is ignored.
std::optional<HighScoreTable> HighScoreTable::Parse(std::string_view line) {
  HighScoreTable table;
  for (int i = kHighScoreEntries - 1; i >= 0; --i) {
    const std::optional<std::string_view> score = CutAfterLast(line, '#');
    if (!score) return std::nullopt;
    const std::optional<std::string_view> name = CutAfterLast(line, '*');
    if (!name) return std::nullopt;
    table.entries_[i] = {FirstField(*name), FirstField(*score)};
  }
  table.PadNames();
  return table;
}

HighScoreTable HighScoreTable::FromLine(std::string_view line) {
  return Parse(line).value_or(HighScoreTable());
}

HighScoreTable HighScoreTable::Read(const std::filesystem::path& file) {
  const Expected<LineList> lines = LoadDecoded(file);
  if (!lines || lines->empty()) return {};
  return FromLine(lines->front());
}

std::string HighScoreTable::ToLine() const {
  std::string line;
  for (const HighScoreEntry& entry : entries_) line += "*" + entry.name + "#" + entry.score;
  return line;
}

std::optional<Error> HighScoreTable::Write(const std::filesystem::path& file) const {
  return SaveEncoded(file, {ToLine()});
}

int HighScoreTable::Rank(std::int32_t score) const {
  for (int i = 0; i < kHighScoreEntries; ++i) {
    if (RankingValue(entries_[i].score) < score) return i + 1;
  }
  return 0;
}

void HighScoreTable::Store(int rank, std::string_view name, std::int32_t score) {
  if (rank < 1 || rank > kHighScoreEntries) return;
  for (int i = kHighScoreEntries - 1; i >= rank; --i) entries_[i] = entries_[i - 1];
  entries_[rank - 1] = {RightAligned(FirstField(name)), FirstField(std::to_string(score))};
}

void HighScoreTable::PadNames() {
  for (HighScoreEntry& entry : entries_) entry.name = RightAligned(std::move(entry.name));
}

std::int64_t RankingValue(std::string_view score) {
  std::string_view digits = score;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  // A stored score holds at most 15 characters, so every decimal one fits.
  std::int64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return score.front() == '-' ? -value : value;
}

}  // namespace quarrion::shell
