// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "common/error.h"
#include "common/line_list.h"
#include "game/world/recording_host.h"
#include "game/world/world.h"
#include "game/world/move_script.h"

namespace quarrion::quarrlvl {

// The most lives a run may start with: far enough below the top of Lives that the extra lives of
// a level can never overflow it.
inline constexpr int kMaxLives = 1'000'000;

// How one headless run is set up.
struct SimulationSetup {
  bool singleLevel = false;  // load the 22 lines as a test run does (LevelNumber 0)
  int level = 1;             // otherwise this level of the set, as a game loads it
  world::MoveScript moves;          // the input of each world step
  bool demo = false;         // demo mode: the level's demo line drives the hero
  std::int64_t steps = 100000;
  std::uint32_t seed = 0;
  int lives = 3;
};

struct SimulationResult {
  world::Outcome outcome = world::Outcome::None;
  std::int64_t step = 0;  // the last world step run, 1-based
  int score = 0;
  int lives = 0;
  int time = 0;
  int collected = 0;
  // TimeLeft in the block of the step in which the hero entered the exit, and that step, if he did.
  std::optional<int> exitTime;
  std::optional<std::int64_t> exitStep;
};

// Plays one level attempt headless, frame by frame as the game's frame routine does without its
// wait: the input of the coming world step, the world update on every eighth frame (the first
// included), then the exit time bonus and the extra-life check. The run ends at the first outcome
// check that takes a life or finds the level finished, or after the step limit.
class Simulation {
 public:
  Simulation(LineList lines, std::string source, const SimulationSetup& setup);

  // Loads the level into a world that starts all zero; with dump, prints the "load" block.
  std::optional<Error> Load(std::ostream* dump);
  SimulationResult Run(std::ostream* dump);

  const world::World& world() const { return world_; }

 private:
  world::KeyStates KeysOfStep(std::int64_t step) const;
  void PrintBlock(std::ostream& out, const std::string& heading);
  SimulationResult Result(world::Outcome outcome, std::int64_t step) const;

  SimulationSetup setup_;
  world::RecordingHost host_;
  world::World world_;
  std::optional<int> exitTime_;
  std::optional<std::int64_t> exitStep_;
  std::string block_;  // reused between blocks
};

// One setup run under seeds 1..seeds, stopping at the first seed that does not finish.
struct SeedsVerdict {
  bool finished = false;  // under every seed
  int seedsRun = 0;
  // Of the seeds that finished, the first that left the least time at the exit.
  std::optional<SimulationResult> least;
  // The seed that did not finish, and how it ended or why it could not be loaded.
  int failedSeed = 0;
  SimulationResult failure;
  std::optional<Error> loadError;
};
SeedsVerdict RunUnderSeeds(const LineList& lines, const std::string& source, SimulationSetup setup,
                           int seeds);

// "outcome KIND step N score S lives L time T collected C"
std::string OutcomeLine(const SimulationResult& result);
const char* OutcomeName(world::Outcome outcome);

}  // namespace quarrion::quarrlvl
