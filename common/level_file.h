// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "error.h"
#include "level_record.h"
#include "line_list.h"

namespace quarrion {

// Writing: the plain lines of a level block, a single-level file and a level-set file.

// 22 lines: "LEVEL " + name, the 39-character parameter line, then the 20 rows of 40 letters.
LineList WriteLevelBlock(const LevelRecord& level);

// The 100-character first line of a set: level 1's name line space-filled to 39 characters, the
// description from column 40, the author from column 70, cut to 100.
std::string LevelSetHeader(const LevelRecord& first, const std::string& description,
                           const std::string& author);

// 440 lines: the twenty level blocks, the first line replaced by the header.
LineList WriteLevelSet(const LevelSet& set);

// Reading, with the editor's rules: the first 20 name characters; a letter outside the table and a
// cell missing from a short row read as hole; description and author from columns 40-69 and 70-99.
// A number that is not decimal stops the read at that field with an Error naming source, line and
// field; what was read before it stays in the record, as the editor keeps it.

std::optional<Error> ReadLevelBlock(const LineList& lines, int firstLine, LevelRecord& level,
                                    const std::string& source);

// Exactly 440 lines are a level set for the editor; anything else is refused before reading.
std::optional<Error> ReadLevelSet(const LineList& lines, LevelSet& set, const std::string& source);

// What a decoded data file holds, judged by its line count.
enum class LevelFileKind { SingleLevel, LevelSet, LevelSetWithDemos, Other };
LevelFileKind KindOfLevelFile(const LineList& plainLines);

// Files on disk: load and decode, or encode and save atomically.
Expected<LevelSet> LoadLevelSetFile(const std::filesystem::path& path);
Expected<LevelRecord> LoadSingleLevelFile(const std::filesystem::path& path);
std::optional<Error> SaveLevelSetFile(const std::filesystem::path& path, const LevelSet& set);
std::optional<Error> SaveSingleLevelFile(const std::filesystem::path& path, const LevelRecord& level);

}  // namespace quarrion
