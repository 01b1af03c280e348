// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "common/level_record.h"
#include "game/world/cell.h"

namespace quarrion::world {

// The 40 by 20 grid of cells, stored column by column. The grid is wrapped in a ring of two
// Granite cells that no rule ever writes (they only write Hole, Sand or moving kinds), so every
// neighbour a rule looks at, at most two cells away, reads as Granite outside the cave. A level
// without a granite border is therefore as safe as one with it.
class Cave {
 public:
  static constexpr int kMargin = 2;

  Cave() { Clear(); }

  // Every cell of the grid Hole with all fields zero; the ring Granite.
  void Clear() {
    cells_.fill(Cell{Granite, 0, 0, 0, 0});
    for (int x = 0; x < kCaveWidth; ++x) {
      for (int y = 0; y < kCaveHeight; ++y) at(x, y) = Cell{};
    }
  }

  static constexpr bool Inside(int x, int y) {
    return x >= 0 && x < kCaveWidth && y >= 0 && y < kCaveHeight;
  }
  static constexpr bool Interior(int x, int y) {
    return x >= 1 && x < kCaveWidth - 1 && y >= 1 && y < kCaveHeight - 1;
  }

  // (x, y) may lie up to kMargin cells outside the grid, where it reads as Granite.
  Cell& at(int x, int y) { return cells_.data()[Index(x, y)]; }
  const Cell& at(int x, int y) const { return cells_.data()[Index(x, y)]; }
  std::int32_t kind(int x, int y) const { return cells_.data()[Index(x, y)].kind; }

  friend bool operator==(const Cave&, const Cave&) = default;

 private:
  static constexpr int kStride = kCaveHeight + 2 * kMargin;
  static constexpr int kStoredCells = (kCaveWidth + 2 * kMargin) * kStride;

  static constexpr std::ptrdiff_t kOrigin = kMargin * kStride + kMargin;  // where (0, 0) is kept

  // Wide arithmetic throughout, so that neighbour offsets fold into the addressing.
  static std::ptrdiff_t Index(int x, int y) {
    assert(x >= -kMargin && x < kCaveWidth + kMargin && y >= -kMargin && y < kCaveHeight + kMargin);
    return static_cast<std::ptrdiff_t>(x) * kStride + static_cast<std::ptrdiff_t>(y) + kOrigin;
  }

  std::array<Cell, kStoredCells> cells_;
};

}  // namespace quarrion::world
