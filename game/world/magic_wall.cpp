// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/sound_numbers.h"
#include "game/world/world.h"

namespace quarrion::world {
namespace {

constexpr std::int32_t kMagicWallLife = 200;
// An active magic wall whose life falls below this becomes an ordinary wall.
constexpr std::int32_t kMagicWallEndsBelow = 5;

}  // namespace

// Only the unbroken horizontal run of dormant magic wall through (x, y) wakes.
void World::ActivateMagicWall(int x, int y) {
  state_.MagicWallSounding = 1;
  for (int wx = x; cave_.kind(wx, y) == MagicWall; --wx) {
    cave_.at(wx, y).kind = MagicWallActive;
    cave_.at(wx, y).life = kMagicWallLife;
  }
  for (int wx = x + 1; cave_.kind(wx, y) == MagicWall; ++wx) {
    cave_.at(wx, y).kind = MagicWallActive;
    cave_.at(wx, y).life = kMagicWallLife;
  }
  host_.StartLoop(sound::kMagicWallHum);
}

// The held object comes out below, changed, if there is room; otherwise it is lost.
void World::ReleaseRule(int x, int y) {
  Cell& cell = cave_.at(x, y);
  if (cave_.kind(x, y + 1) == Hole) {
    Cell& down = cave_.at(x, y + 1);
    down.kind = cell.kind == MagicWallStone ? Diamond : Stone;
    down.frame = 0;
    SetSlide(x, y + 1, Down);
  }
  cell.kind = MagicWallActive;
}

void World::MagicWallCountdown(int x, int y) {
  Cell& cell = cave_.at(x, y);
  cell.frame = (cell.frame + 1) % 7;
  --cell.life;
  if (cell.life < kMagicWallEndsBelow) {
    cell.kind = Wall;
    cell.frame = 0;
    if (state_.MagicWallSounding != 0) host_.StopEffect(sound::kMagicWallHum);
  }
}

}  // namespace quarrion::world
