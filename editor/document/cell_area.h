// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include "common/level_record.h"

namespace quarrion::editor {

// A cell of the grid: column x 0..39, row y 0..19. The grid reports -1, -1 for "no cell".
struct CellPos {
  int x = 0;
  int y = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

// A block of cells, both corners included. Normalised() puts left <= right and top <= bottom.
struct CellRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  CellRect Normalised() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
  }
  // Normalised and cut to the cells of a level.
  CellRect WithinLevel() const {
    const CellRect r = Normalised();
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, kCaveWidth - 1),
            std::min(r.bottom, kCaveHeight - 1)};
  }
  bool empty() const { return left > right || top > bottom; }
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

inline constexpr CellRect kWholeLevel{0, 0, kCaveWidth - 1, kCaveHeight - 1};

// Columns 1..38 and rows 1..18: the only cells an editing command may change; the border is granite
// and only loading a file can put anything else there.
constexpr bool IsInner(int x, int y) {
  return x >= 1 && x <= kCaveWidth - 2 && y >= 1 && y <= kCaveHeight - 2;
}
constexpr bool IsInner(CellPos cell) { return IsInner(cell.x, cell.y); }

}  // namespace quarrion::editor
