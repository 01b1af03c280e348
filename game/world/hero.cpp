// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/sound_numbers.h"
#include "game/world/world.h"

namespace quarrion::world {
// Walks into the neighbour in MenuDirection, or, with the grab key held, acts on it from where
// the hero stands. Without the grab key the hero never pushes.
void World::HeroStep() {
  const int direction = state_.MenuDirection;
  if (!IsMoveDirection(direction)) return;
  const Offset step = OffsetOf(direction);
  const int tx = state_.HeroX + step.dx;
  const int ty = state_.HeroY + step.dy;
  Cell& target = cave_.at(tx, ty);

  if (state_.Grab == 0) {
    switch (target.kind) {
      case Hole:
        MoveHero(tx, ty);
        break;
      case Sand:
        MoveHero(tx, ty);
        host_.PlaySound(sound::kDigSand);
        break;
      case Diamond:
        MoveHero(tx, ty);
        CollectDiamond();
        host_.PlaySound(sound::kDiamondCollected);
        break;
      case Exit:
        if (target.frame != 1) break;
        MoveHero(tx, ty);
        state_.EndCounter = 20;
        state_.HeroAlive = 0;  // the hero has left the cave; the exit cell shows him
        break;
      default:
        break;
    }
    return;
  }

  switch (target.kind) {
    case Sand:
      target.kind = Vacated;
      host_.PlaySound(sound::kDigSand);
      break;
    case Diamond:
      target.kind = Vacated;
      host_.PlaySound(sound::kDiamondCollected);
      CollectDiamond();
      break;
    case Stone:
      if (direction == Left || direction == Right) PushStone(tx, ty, step.dx);
      break;
    default:
      break;
  }
}

void World::MoveHero(int toX, int toY) {
  Cell& from = cave_.at(state_.HeroX, state_.HeroY);
  cave_.at(toX, toY) = from;
  from.kind = HeroVacated;
  state_.HeroX = toX;
  state_.HeroY = toY;
  SetSlide(toX, toY, state_.MenuDirection);
}

// A push always succeeds when the cell beyond the stone is a hole.
void World::PushStone(int stoneX, int stoneY, int dx) {
  const int bx = stoneX + dx;
  if (cave_.kind(bx, stoneY) != Hole) {
    host_.PlaySound(sound::kPushRefused);
    return;
  }
  Cell& stone = cave_.at(stoneX, stoneY);
  cave_.at(bx, stoneY).kind = StoneMoved;
  NextRotation(bx, stoneY, stone.frame);
  SetSlide(bx, stoneY, state_.MenuDirection);
  stone.kind = Vacated;
  host_.PlaySound(sound::kStartsToFall);
}

// The first Required diamonds score Cost each, every further one the level's CostAdd.
void World::CollectDiamond() {
  ++state_.Collected;
  if (state_.Collected > state_.Required) state_.Cost = state_.CostAdd;
  state_.Score += state_.Cost;
  state_.LifePoints += state_.Cost;
}

}  // namespace quarrion::world
