// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"
#include "common/level_record.h"
#include "common/line_list.h"

namespace quarrion::quarrset {

// One level of a set source: the record the set file is written from, the line that says what the
// level teaches, the search plan and the demo moves in quarrlvl's move notation.
struct LevelSource {
  LevelRecord record;
  std::string teaches;
  std::string plan;  // empty: the default plan
  std::string demo;  // the "demo:" lines joined with spaces
  // Where the level sits in the source, so that its demo lines can be rewritten.
  int firstLine = 0;               // the "level N:" line, 0-based
  int lastLine = 0;                // the last non-blank line of the level's block
  std::vector<int> demoLines;      // 0-based, in order
};

// A whole set source: the two header texts and the levels in order.
struct SetSource {
  std::string description;
  std::string author;
  std::vector<LevelSource> levels;
};

// Reads the text of a set source (format in levels/README.md). Every fault is reported as
// "<source>:<line>: <reason>", and a set must hold exactly twenty levels that pass the editor's
// checks. With wholeSet false fewer levels are accepted, for working on a set that is not done.
Expected<SetSource> ParseSetSource(const LineList& lines, const std::string& source,
                                   bool wholeSet = true);

// The source lines with level `index`'s demo lines replaced by `moves`, wrapped into lines of
// "demo: " and at most about 100 characters. The new lines stand where the first old one stood,
// or after the level's last line when it had none.
LineList ReplaceDemo(const LineList& lines, const LevelSource& level, std::string_view moves);

}  // namespace quarrion::quarrset
