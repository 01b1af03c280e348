#pragma once

#include <cstdint>

#include "common/direction.h"

namespace quarrion::world {

// Every kind code a cell can hold. The numbers matter: a falling kind plus 62 is the magic-wall
// kind holding it, a creature kind plus 40 its moved transient.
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

// The distance from a creature kind to its moved transient, and from a falling kind to the
// magic-wall kind that holds it.
inline constexpr std::int32_t kMovedCreatureOffset = 40;
inline constexpr std::int32_t kHeldInMagicWallOffset = 62;

constexpr bool IsHeapOfDiamond(std::int32_t kind) {
  return kind >= HeapOfDiamondUp && kind <= HeapOfDiamondRight;
}
constexpr bool IsHeapOfHole(std::int32_t kind) {
  return kind >= HeapOfHoleUp && kind <= HeapOfHoleRight;
}
constexpr bool IsCreature(std::int32_t kind) { return IsHeapOfDiamond(kind) || IsHeapOfHole(kind); }
constexpr bool IsMovedHeapOfDiamond(std::int32_t kind) {
  return kind >= HeapOfDiamondMovedUp && kind <= HeapOfDiamondMovedRight;
}
constexpr bool IsMovedHeapOfHole(std::int32_t kind) {
  return kind >= HeapOfHoleMovedUp && kind <= HeapOfHoleMovedRight;
}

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
