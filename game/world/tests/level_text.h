// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cave_notation.h"
#include "common/level_record.h"
#include "common/line_list.h"

namespace quarrion::world::test {

inline constexpr const char* kParameters = "TIME=100 COST=01 COSTADD=01 JUVCVOT=99 ";

// A level block of 22 lines: a name line, the parameter line and the 20 rows, the rows given
// (level letters) filled out with granite to 40 columns and 20 rows.
inline LineList LevelBlock(const Rows& rows, const std::string& parameters = kParameters,
                           const std::string& name = "LEVEL test") {
  LineList lines{name, parameters};
  for (int y = 0; y < kCaveHeight; ++y) {
    std::string row = y < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(y)] : "";
    row.resize(kCaveWidth, '#');
    lines.push_back(row);
  }
  return lines;
}

// levels blocks after each other, as a level set holds them.
inline LineList LevelSetOf(const std::vector<LineList>& blocks) {
  LineList lines;
  for (const LineList& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

}  // namespace quarrion::world::test
