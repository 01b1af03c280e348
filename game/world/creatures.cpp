#include <array>

#include "game/world/world.h"

namespace quarrion::world {
namespace {

constexpr Offset kUp = OffsetOf(Up), kDown = OffsetOf(Down), kLeft = OffsetOf(Left),
                 kRight = OffsetOf(Right);
constexpr Offset kUpLeft{-1, -1}, kUpRight{1, -1}, kDownLeft{-1, 1}, kDownRight{1, 1};

// One heading of one creature. A heap of diamond keeps a wall on its right: it turns right when
// its right side opens after a move and left when blocked; a heap of hole mirrors it.
struct Heading {
  std::int32_t kind;
  Offset heroTest[2];
  Offset ahead;
  std::int32_t moved;
  Offset turnTest;  // beside the new position, on the side it turns to
  std::int32_t movedAndTurned;
  std::int32_t blocked;
  int direction;  // of the move, for the slide
};

// clang-format off
constexpr std::array<Heading, 8> kHeadings{{
    {HeapOfDiamondUp, {kUp, kRight}, kUp, HeapOfDiamondMovedUp, kUpRight, HeapOfDiamondMovedRight, HeapOfDiamondLeft, Up},
    {HeapOfDiamondDown, {kDown, kLeft}, kDown, HeapOfDiamondMovedDown, kDownLeft, HeapOfDiamondMovedLeft, HeapOfDiamondRight, Down},
    {HeapOfDiamondLeft, {kLeft, kDown}, kLeft, HeapOfDiamondMovedLeft, kUpLeft, HeapOfDiamondMovedUp, HeapOfDiamondDown, Left},
    {HeapOfDiamondRight, {kRight, kUp}, kRight, HeapOfDiamondMovedRight, kDownRight, HeapOfDiamondMovedDown, HeapOfDiamondUp, Right},
    {HeapOfHoleUp, {kUp, kLeft}, kUp, HeapOfHoleMovedUp, kUpLeft, HeapOfHoleMovedLeft, HeapOfHoleRight, Up},
    {HeapOfHoleDown, {kDown, kRight}, kDown, HeapOfHoleMovedDown, kDownRight, HeapOfHoleMovedRight, HeapOfHoleLeft, Down},
    {HeapOfHoleLeft, {kLeft, kDown}, kLeft, HeapOfHoleMovedLeft, kDownLeft, HeapOfHoleMovedDown, HeapOfHoleUp, Left},
    {HeapOfHoleRight, {kRight, kUp}, kRight, HeapOfHoleMovedRight, kUpRight, HeapOfHoleMovedUp, HeapOfHoleDown, Right},
}};
// clang-format on

const Heading& HeadingOf(std::int32_t kind) {
  const std::size_t index = IsHeapOfDiamond(kind)
                                ? static_cast<std::size_t>(kind - HeapOfDiamondUp)
                                : static_cast<std::size_t>(kind - HeapOfHoleUp + 4);
  return kHeadings[index];
}

}  // namespace

// A hero test, a move, a lava test, in this order. The lava test looks around the creature's old
// cell even after a move; its blast still covers the new one.
void World::CreatureRule(int x, int y) {
  const Heading& heading = HeadingOf(cave_.kind(x, y));
  const int type = IsHeapOfDiamond(heading.kind) ? 2 : 1;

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
    ahead.kind = turns ? heading.movedAndTurned : heading.moved;
    Cell& here = cave_.at(x, y);
    here.kind = Vacated;
    here.frame = 0;
    SetSlide(aheadX, aheadY, heading.direction);
  } else if (cave_.kind(x, y) == heading.kind) {
    cave_.at(x, y).kind = heading.blocked;
  }

  if (cave_.kind(x, y - 1) == Lava || cave_.kind(x - 1, y) == Lava ||
      cave_.kind(x + 1, y) == Lava || cave_.kind(x, y + 1) == Lava) {
    Explode(x, y, type);
  }
}

}  // namespace quarrion::world
