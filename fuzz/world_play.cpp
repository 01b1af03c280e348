// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_play.h"

#include "fuzz_input.h"
#include "game/world/cell_kinds.h"

namespace quarrion::fuzz {
namespace {

// Drives one world over fuzz input. The constructor configures the host and hands the lines to the
// world, Load fetches level 1, and each Step then runs eight frames with the world update in the
// first. CheckCave runs right after that update, but CheckRing only in the destructor, so a write
// into the ring shows up when the play ends, not at the step that made it. Over finds the end of
// play by searching the events held by the host.
constexpr int kFramesPerStep = 8;

// The kinds a cell may hold between world steps: every kind but the transient ones, which have
// all settled by then.
bool Settled(std::int32_t kind) { return world::IsKind(kind) && !world::IsTransient(kind); }

}  // namespace

// The world is built on host_, so host_ must stay declared before world_: it then exists first and
// is destroyed last.
Play::Play(LineList lines, const PlaySetup& setup)
    : setup_(setup), world_(host_, std::make_unique<world::Mt19937Random>(setup.seed)) {
  host_.SetRecording(setup.recordSounds);
  host_.SetTestRun(setup.testRun);
  host_.SetDemoMode(setup.demo);
  world_.SetLevelLines(std::move(lines), "fuzz input");
  world_.SetStopAtOutcome(setup.stopAtOutcome);
  world_.state().Lives = setup.lives;
}

bool Play::Load() {
  world::WorldState& state = world_.state();
  state.LevelNumber = 1;
  return !world_.LoadLevel(1);
}

world::Outcome Play::Step(const world::KeyStates& keys) {
  world::KeyStates held = keys;
  held.enter = held.escape = held.tab = held.pause = held.info = false;
  world::Outcome outcome = world::Outcome::None;
  for (int frame = 0; frame < kFramesPerStep; ++frame) {
    world_.ReadInput(frame == 0 ? keys : held);
    if (frame == 0) {
      outcome = world_.WorldUpdate();
      CheckCave();
    }
    // These two run in all eight frames and after CheckCave, so what they change is not checked
    // until the next step.
    world_.ExitTimeBonus();
    world_.ExtraLifeCheck();
  }
  host_.TakeSounds();
  return outcome;
}

bool Play::Over() const {
  // Events are matched by their beginning, so text following the name does not matter.
  for (const std::string& event : host_.events()) {
    for (const std::string_view end : {"GameOver", "EscapePressed", "RankScore", "LevelLoadFailed"}) {
      if (event.starts_with(end)) return true;
    }
  }
  return false;
}

Play::~Play() { CheckRing(); }

// No rule writes Granite with all fields zero, so a write into the ring stays visible to the end.
void Play::CheckRing() const {
  const world::Cave& cave = world_.cave();
  constexpr int m = world::Cave::kMargin;
  for (int x = -m; x < kCaveWidth + m; ++x) {
    for (int y = -m; y < kCaveHeight + m; ++y) {
      if (world::Cave::Inside(x, y)) continue;
      Require(cave.at(x, y) == world::Cell{world::Granite, 0, 0, 0, 0}, "the ring is never written");
    }
  }
}

void Play::CheckCave() const {
  const world::Cave& cave = world_.cave();
  // The outermost row and column on each side are left out, so their kinds are not checked.
  for (int x = 1; x < kCaveWidth - 1; ++x) {
    for (int y = 1; y < kCaveHeight - 1; ++y) {
      Require(Settled(cave.kind(x, y)), "only settled kinds stay in the interior");
    }
  }
  const world::WorldState& state = world_.state();
  Require(world::Cave::Inside(state.HeroX, state.HeroY), "the hero stands inside the cave");
}

}  // namespace quarrion::fuzz
