// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "game/world/cell_kinds.h"
#include "game/world/world.h"

namespace quarrion::world {
namespace {

constexpr Offset kUp = OffsetOf(Up), kDown = OffsetOf(Down), kLeft = OffsetOf(Left),
                 kRight = OffsetOf(Right);
constexpr Offset kUpLeft{-1, -1}, kUpRight{1, -1}, kDownLeft{-1, 1}, kDownRight{1, 1};

// One heading of one creature: where it looks and where it goes. A heap of diamond keeps a wall
// on its right: it turns right when its right side opens after a move and left when blocked; a
// heap of hole mirrors it. Its moved kind, its heading for the slide and its blast are its row in
// cell_kinds.h.
struct Heading {
  std::int32_t kind;
  Offset heroTest[2];
  Offset ahead;
  Offset turnTest;  // beside the new position, on the side it turns to
  std::int32_t movedAndTurned;
  std::int32_t blocked;
};

// clang-format off
constexpr std::array<Heading, 8> kHeadings{{
    {HeapOfDiamondUp, {kUp, kRight}, kUp, kUpRight, HeapOfDiamondMovedRight, HeapOfDiamondLeft},
    {HeapOfDiamondDown, {kDown, kLeft}, kDown, kDownLeft, HeapOfDiamondMovedLeft, HeapOfDiamondRight},
    {HeapOfDiamondLeft, {kLeft, kDown}, kLeft, kUpLeft, HeapOfDiamondMovedUp, HeapOfDiamondDown},
    {HeapOfDiamondRight, {kRight, kUp}, kRight, kDownRight, HeapOfDiamondMovedDown, HeapOfDiamondUp},
    {HeapOfHoleUp, {kUp, kLeft}, kUp, kUpLeft, HeapOfHoleMovedLeft, HeapOfHoleRight},
    {HeapOfHoleDown, {kDown, kRight}, kDown, kDownRight, HeapOfHoleMovedRight, HeapOfHoleLeft},
    {HeapOfHoleLeft, {kLeft, kDown}, kLeft, kDownLeft, HeapOfHoleMovedDown, HeapOfHoleUp},
    {HeapOfHoleRight, {kRight, kUp}, kRight, kUpRight, HeapOfHoleMovedUp, HeapOfHoleDown},
}};
// clang-format on

// Every creature kind has its heading above.
constexpr const Heading& HeadingOf(std::int32_t kind) {
  for (const Heading& heading : kHeadings) {
    if (heading.kind == kind) return heading;
  }
  return kHeadings[0];
}

constexpr bool EveryCreatureHasAHeading() {
  for (const KindFacts& facts : kKinds) {
    if (IsCreature(facts.kind) && HeadingOf(facts.kind).kind != facts.kind) return false;
  }
  return true;
}
static_assert(EveryCreatureHasAHeading());

}  // namespace

// A hero test, a move, a lava test, in this order. The lava test looks around the creature's old
// cell even after a move; its blast still covers the new one.
void World::CreatureRule(int x, int y) {
  const Heading& heading = HeadingOf(cave_.kind(x, y));
  const KindFacts& facts = FactsOf(heading.kind);
  const Blast type = facts.explodesInto;

  if (state_.HeroAlive == 1) {
    for (const Offset& test : heading.heroTest) {
      if (cave_.kind(x + test.dx, y + test.dy) == Hero) {
        Explode(x, y, type);
        break;
      }
    }
  }

  const int aheadX = x + heading.ahead.dx;
  const int aheadY = y + heading.ahead.dy;
  if (cave_.kind(aheadX, aheadY) == Hole) {
    Cell& ahead = cave_.at(aheadX, aheadY);
    ahead = cave_.at(x, y);
    const bool turns = cave_.kind(x + heading.turnTest.dx, y + heading.turnTest.dy) == Hole;
    ahead.kind = turns ? heading.movedAndTurned : facts.moved;
    Cell& here = cave_.at(x, y);
    here.kind = Vacated;
    here.frame = 0;
    SetSlide(aheadX, aheadY, facts.heading);
  } else if (cave_.kind(x, y) == heading.kind) {
    cave_.at(x, y).kind = heading.blocked;
  }

  if (cave_.kind(x, y - 1) == Lava || cave_.kind(x - 1, y) == Lava ||
      cave_.kind(x + 1, y) == Lava || cave_.kind(x, y + 1) == Lava) {
    Explode(x, y, type);
  }
}

}  // namespace quarrion::world
