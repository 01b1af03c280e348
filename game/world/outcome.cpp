// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/sound_numbers.h"
#include "game/world/world.h"

namespace quarrion::world {
namespace {

constexpr std::int32_t kInExit = 20;
constexpr std::int32_t kDeathCostsLifeFrom = 11;  // the tenth step after the death
constexpr std::int32_t kDeathCostsLifeTo = 14;
constexpr std::int32_t kPointsPerLife = 500;
constexpr std::int32_t kStepsPerTimeUnit = 10;
constexpr std::int32_t kExtraLifeFlash = 9;

}  // namespace

// One world update, on every eighth frame while play is not paused.
Outcome World::WorldUpdate() {
  const int code = InputCode(state_.MenuDirection, state_.Grab);
  tappedDirection_ = NoDirection;  // this step has taken it
  // A test run (LevelNumber 0) records nothing; a demo records its replayed codes.
  if (state_.LevelNumber > 0) keyRecord_.Record(state_.LevelNumber, state_.StepIndex, code);
  ++state_.StepIndex;
  if (state_.HeroAlive == 1) HeroStep();
  const Outcome outcome = WorldStep();
  if (outcome != Outcome::None && stopAtOutcome_) return outcome;
  TimeCountdown();
  return outcome;
}

void World::TimeCountdown() {
  if (++state_.TimeTick < kStepsPerTimeUnit) return;
  state_.TimeTick = 0;
  --state_.TimeLeft;
  if (state_.TimeLeft >= 1 && state_.TimeLeft <= 9 && state_.HeroAlive == 1) {
    host_.PlaySound(sound::kTimeWarning);
  }
}

// At the end of every world step: a death costs a life ten steps after it happened, time running
// out outside the exit costs one at once, and the exit with the time bonus used up finishes the
// level. The game reloads the level (or loads the next) right here.
Outcome World::LevelOutcome() {
  if (state_.HeroAlive == 0 && state_.EndCounter != kInExit) ++state_.EndCounter;

  Outcome outcome = Outcome::None;
  if (state_.EndCounter >= kDeathCostsLifeFrom && state_.EndCounter <= kDeathCostsLifeTo) {
    outcome = Outcome::Died;
    LoseLife();
    if (stopAtOutcome_) return outcome;
    host_.LineWipe();
    ReloadLevel();
  }
  if (state_.TimeLeft != 0) return outcome;

  if (state_.EndCounter != kInExit) {
    if (outcome == Outcome::None) outcome = Outcome::Timeout;
    LoseLife();
    if (stopAtOutcome_) return outcome;
    ReloadLevel();
    return outcome;
  }

  if (stopAtOutcome_) return Outcome::Finished;
  ++state_.LevelNumber;
  if (auto error = LoadLevel(state_.LevelNumber)) host_.LevelLoadFailed(*error);
  host_.PlayLevelMusic(state_.LevelNumber);
  host_.ShowLevelIntro();
  return Outcome::Finished;
}

void World::LoseLife() {
  host_.StopAllSounds();
  --state_.Lives;
  if (state_.Lives == 0) host_.GameOver();
}

void World::ReloadLevel() {
  if (auto error = LoadLevel(state_.LevelNumber)) host_.LevelLoadFailed(*error);
  host_.ShowLevelIntro();
}

// Every frame: while the hero stands in the exit, one time unit becomes one point.
void World::ExitTimeBonus() {
  if (state_.HeroAlive != 0 || state_.EndCounter != kInExit || state_.TimeLeft <= 0) return;
  --state_.TimeLeft;
  ++state_.Score;
  ++state_.LifePoints;
  host_.PlaySound(sound::kTimeBonusTick);
}

// Every frame, at most one life per frame.
void World::ExtraLifeCheck() {
  if (state_.LifePoints < kPointsPerLife) return;
  state_.LifePoints -= kPointsPerLife;
  AwardExtraLife();
}

// A life, and every interior hole flashes and fades over the next nine world steps.
void World::AwardExtraLife() {
  ++state_.Lives;
  for (int x = 1; x < kCaveWidth - 1; ++x) {
    for (int y = 1; y < kCaveHeight - 1; ++y) {
      Cell& cell = cave_.at(x, y);
      if (cell.kind == Hole) cell.frame = kExtraLifeFlash;
    }
  }
}

}  // namespace quarrion::world
