// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "common/direction.h"

namespace quarrion::world {

// Every kind code a cell can hold, as the game numbers them. What each kind is and does is its
// row in cell_kinds.h.
enum CellKind : std::int32_t {
  Hole = 0,
  Granite = 1,
  Stone = 2,
  Sand = 3,
  Diamond = 4,
  Wall = 5,
  Lava = 8,
  Exit = 9,
  Hero = 10,
  BlastHole = 11,
  BlastDiamond = 12,
  StoneFalling = 21,
  DiamondFalling = 24,
  HeapOfDiamondUp = 61,
  HeapOfDiamondDown = 62,
  HeapOfDiamondLeft = 63,
  HeapOfDiamondRight = 64,
  HeapOfHoleUp = 71,
  HeapOfHoleDown = 72,
  HeapOfHoleLeft = 73,
  HeapOfHoleRight = 74,
  MagicWall = 81,
  MagicWallActive = 82,
  MagicWallStone = 83,
  MagicWallDiamond = 86,

  // Transient kinds: they mark a cell already handled in this world step and exist only between
  // the two passes (HeroVacated is written by the hero step just before them).
  StoneMoved = 92,
  DiamondMoved = 94,
  LavaNew = 98,
  Vacated = 99,
  HeapOfDiamondMovedUp = 101,
  HeapOfDiamondMovedDown = 102,
  HeapOfDiamondMovedLeft = 103,
  HeapOfDiamondMovedRight = 104,
  HeapOfHoleMovedUp = 111,
  HeapOfHoleMovedDown = 112,
  HeapOfHoleMovedLeft = 113,
  HeapOfHoleMovedRight = 114,
  HeroVacated = 199,
};

// Direction codes shared by the input, the hero, the creatures and the slides.
using quarrion::Direction;
using quarrion::Down;
using quarrion::Left;
using quarrion::NoDirection;
using quarrion::Right;
using quarrion::Up;

// One cell of the cave: five signed 32-bit integers, in this order.
struct Cell {
  std::int32_t kind = Hole;
  std::int32_t frame = 0;  // animation frame, look variant or counter, by kind
  std::int32_t life = 0;   // an active magic wall's remaining life
  std::int32_t dx = 0;     // drawing offsets of a slide after a move; the frame routine decays them
  std::int32_t dy = 0;

  friend bool operator==(const Cell&, const Cell&) = default;
};

}  // namespace quarrion::world

// Each kind's facts come with the codes, so that this header stays the one to include for both.
#include "game/world/cell_kinds.h"  // IWYU pragma: export
