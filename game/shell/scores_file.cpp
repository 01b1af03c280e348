// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/scores_file.h"

#include "common/atomic_file.h"
#include "common/scramble_codec.h"

namespace quarrion::shell {

// Gets the table by reading the whole file, decoding its lines and parsing the first. A failed
// read returns early with damagedBytes_ unset, so a later Write makes no copy.
ScoresFile ScoresFile::Read(const std::filesystem::path& file) {
  ScoresFile scores;
  const Expected<std::string> bytes = ReadWholeFile(file);
  if (!bytes) return scores;
  LineList lines = SplitLines(*bytes);
  DecodeLines(lines);
  // front() needs at least one line, so an empty list counts as a failed parse.
  const std::optional<HighScoreTable> table =
      lines.empty() ? std::nullopt : HighScoreTable::Parse(lines.front());
  if (table) {
    scores.table_ = *table;
  } else {
    // The raw bytes as read, not the decoded lines, so the copy matches the file.
    scores.damagedBytes_ = *bytes;
  }
  return scores;
}

std::optional<Error> ScoresFile::Write(const HighScoreTable& table,
                                       const std::filesystem::path& file) const {
  if (damagedBytes_) {
    const std::filesystem::path copy = file.parent_path() / kDamagedFileName;
    if (auto error = SaveFileAtomically(copy, *damagedBytes_)) return error;
  }
  return table.Write(file);
}

}  // namespace quarrion::shell
