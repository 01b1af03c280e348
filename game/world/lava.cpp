// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/sound_numbers.h"
#include "game/world/world.h"

namespace quarrion::world {
namespace {

constexpr bool LavaCanEnter(std::int32_t kind) { return kind == Hole || kind == Sand; }

// Once more than this many cells have grown, lava grows twice as often.
constexpr std::int32_t kFastGrowthAfter = 70;
// At this many grown cells the lava ends as stones.
constexpr std::int32_t kLavaTurnsToStone = 150;

}  // namespace

void World::LavaRule(int x, int y) {
  if (!LavaHasRoom(x, y)) return;
  lavaHadRoom_ = true;
  GrowLava(x, y);
}

bool World::LavaHasRoom(int x, int y) const {
  return LavaCanEnter(cave_.kind(x + 1, y)) || LavaCanEnter(cave_.kind(x - 1, y)) ||
         LavaCanEnter(cave_.kind(x, y + 1)) || LavaCanEnter(cave_.kind(x, y - 1));
}

void World::GrowLava(int x, int y) {
  const int r = random_->Uniform(0, state_.LavaGrown > kFastGrowthAfter ? 4 : 9);
  if (r != 1) return;
  // 0 right, 1 left, 2 down, 3 up.
  static constexpr int kDx[4] = {1, -1, 0, 0};
  static constexpr int kDy[4] = {0, 0, 1, -1};
  const int d = random_->Uniform(0, 3);
  const int tx = x + kDx[d];
  const int ty = y + kDy[d];
  if (!LavaCanEnter(cave_.kind(tx, ty))) return;
  Cell& target = cave_.at(tx, ty);
  target = cave_.at(x, y);
  target.kind = LavaNew;
  ++state_.LavaGrown;
}

// After both passes: keep the bubbling going while the lava has room; otherwise the lava ends,
// as diamonds when walled in and as stones once it has grown far enough.
void World::LavaEndCheck() {
  if (state_.LavaActive == 1 && lavaHadRoom_) {
    if (!host_.IsLooping(sound::kLava) && host_.SoundOn()) host_.StartLoop(sound::kLava);
  }
  if (state_.LavaActive == 1 && !lavaHadRoom_) {
    state_.LavaActive = 0;
    host_.StopEffect(sound::kLava);
    TurnLavaInto(Diamond);
  }
  if (state_.LavaActive == 1 && state_.LavaGrown >= kLavaTurnsToStone) {
    host_.StopEffect(sound::kLava);
    state_.LavaActive = 0;
    TurnLavaInto(Stone);
  }
}

// In the scan order of the world step, one draw per lava cell.
void World::TurnLavaInto(std::int32_t kind) {
  for (int y = kCaveHeight - 2; y >= 1; --y) {
    for (int x = kCaveWidth - 2; x >= 1; --x) {
      Cell& cell = cave_.at(x, y);
      if (cell.kind != Lava) continue;
      cell.kind = kind;
      cell.frame = random_->Uniform(0, 3);
    }
  }
}

}  // namespace quarrion::world
