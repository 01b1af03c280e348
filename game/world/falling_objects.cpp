// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/cell_kinds.h"
#include "game/world/sound_numbers.h"
#include "game/world/world.h"

namespace quarrion::world {
namespace {

// Stones roll off stones, diamonds and walls; diamonds do not roll off walls.
constexpr bool RollsStone(std::int32_t kind) { return IsKind(kind) && FactsOf(kind).stonesRollOff; }
constexpr bool RollsDiamond(std::int32_t kind) { return IsKind(kind) && FactsOf(kind).diamondsRollOff; }

constexpr bool CrushableWhileHeroAlive(std::int32_t kind) {
  return kind == Hero || kind == HeroVacated || IsHeapOfHole(kind) || IsMovedHeapOfHole(kind);
}

}  // namespace

// The content came from the opposite side: its picture starts a cell back and slides in.
void World::SetSlide(int x, int y, int direction) {
  constexpr int kSlide = 32;
  Cell& cell = cave_.at(x, y);
  const Offset step = OffsetOf(direction);
  if (step.dx != 0) cell.dx = -kSlide * step.dx;
  if (step.dy != 0) cell.dy = -kSlide * step.dy;
}

void World::StoneRule(int x, int y) {
  Cell& cell = cave_.at(x, y);
  const std::int32_t below = cave_.kind(x, y + 1);
  if (below == Hole) {
    cell.kind = Vacated;
    cave_.at(x, y + 1).kind = StoneFalling;
    SetSlide(x, y + 1, Down);
    NextRotation(x, y + 1, cell.frame);
    host_.PlaySound(sound::kStartsToFall);
    return;
  }
  if (!RollsStone(below)) return;
  const int side = RollSide(x, y);
  if (side == 0) return;
  cell.kind = Vacated;
  cave_.at(x + side, y).kind = StoneMoved;
  SetSlide(x + side, y, side < 0 ? Left : Right);
  NextRotation(x + side, y, cell.frame);
}

// -1 when the left side and the cell below it are free, else +1 for the right side, else 0:
// a resting object always prefers to roll left.
int World::RollSide(int x, int y) const {
  if (cave_.kind(x - 1, y) == Hole && cave_.kind(x - 1, y + 1) == Hole) return -1;
  if (cave_.kind(x + 1, y) == Hole && cave_.kind(x + 1, y + 1) == Hole) return +1;
  return 0;
}

void World::DiamondRule(int x, int y) {
  Cell& cell = cave_.at(x, y);
  const std::int32_t below = cave_.kind(x, y + 1);
  if (below == Hole) {
    cell.kind = Vacated;
    Cell& down = cave_.at(x, y + 1);
    down.kind = DiamondFalling;
    down.frame = 1;
    host_.PlaySound(sound::kStartsToFall);
    SetSlide(x, y + 1, Down);
    return;
  }
  if (!RollsDiamond(below)) return;
  const int side = RollSide(x, y);
  if (side == 0) return;
  cell.kind = Vacated;
  cave_.at(x + side, y).kind = DiamondMoved;
  NextRotation(x + side, y, cell.frame);
  SetSlide(x + side, y, side < 0 ? Left : Right);
}

// An object that moved down in the previous step: by the kind below, first match wins.
void World::FallingRule(int x, int y) {
  Cell& cell = cave_.at(x, y);
  const std::int32_t below = cave_.kind(x, y + 1);
  if (below == MagicWall || below == MagicWallActive) {
    if (below == MagicWall) ActivateMagicWall(x, y + 1);
    cave_.at(x, y + 1).kind = FactsOf(cell.kind).heldInMagicWall;
    // A plain hole, not Vacated: the object above may fall into it in this same step.
    cell.kind = Hole;
    cell.frame = 0;
  } else if (CrushableWhileHeroAlive(below) && state_.HeroAlive == 1) {
    Explode(x, y + 1, Blast::IntoHoles);
  } else if (IsHeapOfDiamond(below) || IsMovedHeapOfDiamond(below)) {
    Explode(x, y + 1, Blast::IntoDiamonds);
  } else if (below == Hole) {
    cave_.at(x, y + 1) = cell;
    cell.kind = Vacated;
    SetSlide(x, y + 1, Down);
    NextRotation(x, y + 1, cave_.at(x, y + 1).frame);
  } else {
    cell.kind = FactsOf(cell.kind).landsAs;
    host_.PlaySound(cell.kind == Stone ? sound::kStoneLands : sound::kDiamondLands);
  }
}

// The 3 by 3 block around (x, y), column by column and top to bottom within a column. Granite,
// and so everything outside the cave, survives; there are no chain reactions.
void World::Explode(int x, int y, Blast type) {
  const std::int32_t blast = type == Blast::IntoDiamonds ? BlastDiamond : BlastHole;
  for (int bx = x - 1; bx <= x + 1; ++bx) {
    for (int by = y - 1; by <= y + 1; ++by) {
      Cell& cell = cave_.at(bx, by);
      if (cell.kind == Hero) {
        state_.HeroAlive = 0;
        host_.PlaySound(sound::kHeroKilled);
      }
      if (cell.kind != Granite) {
        cell.kind = blast;
        cell.frame = 0;
      }
    }
  }
  host_.PlaySound(type == Blast::IntoDiamonds ? sound::kExplosionIntoDiamonds
                                              : sound::kExplosionIntoHoles);
}

}  // namespace quarrion::world
