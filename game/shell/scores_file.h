// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/error.h"
#include "game/shell/screens/high_score_table.h"

namespace quarrion::shell {

// "scores.scs" as the game reads it at start and writes it at close. A file that is there but
// cannot be read as a table gives the default table, like a missing one; its bytes are kept, and
// before the table is written over it at close they are saved beside it as "scores.scs.bad"
// (replacing an older one), so that ten scores are never lost to one damaged entry. When that
// copy cannot be saved, the damaged file is not written over either.
class ScoresFile {
 public:
  static constexpr const char* kFileName = "scores.scs";
  static constexpr const char* kDamagedFileName = "scores.scs.bad";

  // Reads the table from file (the default table when the file is missing or damaged).
  static ScoresFile Read(const std::filesystem::path& file);

  const HighScoreTable& table() const { return table_; }

  // Writes table as file, the damaged file's copy first when there was one.
  std::optional<Error> Write(const HighScoreTable& table, const std::filesystem::path& file) const;

 private:
  HighScoreTable table_;
  std::optional<std::string> damagedBytes_;
};

}  // namespace quarrion::shell
