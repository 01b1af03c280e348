// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_record.h"

namespace quarrion {

// Builds the content of a new document. NewLevelSet numbers the levels from 1 and stores level n
// at index n - 1; NewLevel sets only name and cells, leaving the numbers to the defaults of
// LevelRecord.
LevelRecord NewLevel(int n) {
  LevelRecord level;
  level.name = "NONAME" + std::to_string(n);
  for (int x = 0; x < kCaveWidth; ++x) {
    for (int y = 0; y < kCaveHeight; ++y) {
      const bool border = x == 0 || y == 0 || x == kCaveWidth - 1 || y == kCaveHeight - 1;
      level.at(x, y) = border ? Element::Granite : Element::Sand;
    }
  }
  return level;
}

LevelSet NewLevelSet() {
  LevelSet set;
  for (int n = 1; n <= kLevelsPerSet; ++n) set.levels[static_cast<std::size_t>(n - 1)] = NewLevel(n);
  set.description = kDefaultDescription;
  set.author = kDefaultAuthor;
  return set;
}

}  // namespace quarrion
