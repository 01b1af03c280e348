// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation.h"

#include <charconv>
#include <ostream>

#include "game/world/input_code.h"

namespace quarrion::quarrlvl {
namespace {

using world::Outcome;

// Plays one level without a display and reports how the attempt ended, on request with a text
// block of the whole world after the load and after each step. Load has to succeed before Run is
// called; Run then feeds in the input, advances the shared world and leaves it to Result to copy
// out the counters. RunUnderSeeds repeats this with a fresh Simulation for each seed, so no world
// state passes from one seed to the next.
constexpr int kFramesPerStep = 8;

void AppendNumber(std::string& text, std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run out
  // of room. to_chars writes no terminating zero, hence the append by range.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, end);
}

void AppendField(std::string& text, const char* name, std::int64_t value) {
  text += ' ';
  text += name;
  text += '=';
  AppendNumber(text, value);
}

}  // namespace

// world_ is built on host_, so host_ has to stay declared before it in the class.
Simulation::Simulation(LineList lines, std::string source, const SimulationSetup& setup)
    : setup_(setup), world_(host_, std::make_unique<world::Mt19937Random>(setup.seed)) {
  world_.SetLevelLines(std::move(lines), std::move(source));
  world_.SetStopAtOutcome(true);
}

std::optional<Error> Simulation::Load(std::ostream* dump) {
  // The recorded sounds are read back in PrintBlock alone, so a run without a dump has no use for
  // them.
  host_.SetRecording(dump != nullptr);
  host_.SetTestRun(setup_.singleLevel);
  host_.SetDemoMode(setup_.demo);
  world::WorldState& state = world_.state();
  state.Lives = setup_.lives;
  std::optional<Error> error;
  if (setup_.singleLevel) {
    error = world_.LoadTestLevel();
  } else {
    state.LevelNumber = setup_.level;
    error = world_.LoadLevel(setup_.level);
  }
  if (error) return error;
  if (dump) PrintBlock(*dump, "load");
  return std::nullopt;
}

// step counts from zero, so the number of steps done is the index of the coming one: world step 1
// takes code 0.
world::KeyStates Simulation::KeysOfStep(std::int64_t step) const {
  return world::HeldKeysOfCode(setup_.moves.CodeAt(step));
}

SimulationResult Simulation::Run(std::ostream* dump) {
  if (setup_.steps <= 0) return Result(Outcome::None, 0);
  std::int64_t stepsDone = 0;
  int framePhase = 0;
  world::WorldState& state = world_.state();
  for (;;) {
    // Between two world updates the frames already read the coming step's input.
    world_.ReadInput(KeysOfStep(stepsDone));
    if (framePhase == 0) {
      const Outcome outcome = world_.WorldUpdate();
      ++stepsDone;
      // TimeLeft is noted before the ExitTimeBonus calls below can count it down: a hero who
      // enters the exit in step 3 with 2 units left gives exitTime_ 2, even if the result's time
      // is 0. Once set, exitTime_ is not overwritten by later steps.
      if (!exitTime_ && state.HeroAlive == 0 && state.EndCounter == 20) {
        exitTime_ = state.TimeLeft;
        exitStep_ = stepsDone;
      }
      if (dump) PrintBlock(*dump, "step " + std::to_string(stepsDone));
      // The outcome goes before the step limit: a timeout in step 11 under a limit of 11 is
      // reported as a timeout, not as none.
      if (outcome != Outcome::None) return Result(outcome, stepsDone);
      if (stepsDone == setup_.steps) return Result(Outcome::None, stepsDone);
    }
    framePhase = (framePhase + 1) % kFramesPerStep;
    world_.ExitTimeBonus();
    world_.ExtraLifeCheck();
  }
}

SimulationResult Simulation::Result(Outcome outcome, std::int64_t step) const {
  const world::WorldState& state = world_.state();
  return {outcome, step, state.Score, state.Lives, state.TimeLeft, state.Collected, exitTime_,
          exitStep_};
}

// 23 lines: the heading, the counters, the sound calls since the last block, the 20 rows.
void Simulation::PrintBlock(std::ostream& out, const std::string& heading) {
  const world::WorldState& s = world_.state();
  std::string& text = block_;
  text.clear();
  text += heading;
  text += "\nworld";
  AppendField(text, "TimeLeft", s.TimeLeft);
  AppendField(text, "Collected", s.Collected);
  AppendField(text, "Required", s.Required);
  AppendField(text, "Cost", s.Cost);
  AppendField(text, "CostAdd", s.CostAdd);
  AppendField(text, "Score", s.Score);
  AppendField(text, "Lives", s.Lives);
  AppendField(text, "LifePoints", s.LifePoints);
  AppendField(text, "HeroX", s.HeroX);
  AppendField(text, "HeroY", s.HeroY);
  AppendField(text, "HeroAlive", s.HeroAlive);
  AppendField(text, "EndCounter", s.EndCounter);
  AppendField(text, "LavaActive", s.LavaActive);
  AppendField(text, "LavaGrown", s.LavaGrown);
  AppendField(text, "TimeTick", s.TimeTick);
  text += "\nsounds ";
  text += host_.TakeSounds();
  text += '\n';
  for (int y = 0; y < kCaveHeight; ++y) {
    text += "row ";
    AppendNumber(text, y);
    for (int x = 0; x < kCaveWidth; ++x) {
      const world::Cell& cell = world_.cave().at(x, y);
      text += ' ';
      AppendNumber(text, cell.kind);
      text += ':';
      AppendNumber(text, cell.frame);
      text += ':';
      AppendNumber(text, cell.life);
    }
    text += '\n';
  }
  out << text;
}

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Died:
      return "died";
    case Outcome::Timeout:
      return "timeout";
    case Outcome::Finished:
      return "finished";
    case Outcome::None:
      break;
  }
  return "none";
}

std::string OutcomeLine(const SimulationResult& result) {
  return std::string("outcome ") + OutcomeName(result.outcome) + " step " +
         std::to_string(result.step) + " score " + std::to_string(result.score) + " lives " +
         std::to_string(result.lives) + " time " + std::to_string(result.time) + " collected " +
         std::to_string(result.collected);
}

SeedsVerdict RunUnderSeeds(const LineList& lines, const std::string& source, SimulationSetup setup,
                           int seeds) {
  SeedsVerdict verdict;
  for (int seed = 1; seed <= seeds; ++seed) {
    setup.seed = static_cast<std::uint32_t>(seed);
    Simulation simulation(lines, source, setup);
    if (auto error = simulation.Load(nullptr)) {
      verdict.failedSeed = seed;
      verdict.loadError = error;
      return verdict;
    }
    const SimulationResult result = simulation.Run(nullptr);
    // A run that ends badly still counts as run; a seed that fails to load does not.
    ++verdict.seedsRun;
    if (result.outcome != world::Outcome::Finished) {
      verdict.failedSeed = seed;
      verdict.failure = result;
      return verdict;
    }
    // Compares the time at the exit, since the bonus may have used up the final time. The strict
    // comparison keeps the earliest seed on a tie: exit times 7, 5, 5 leave the result of seed 2.
    if (!verdict.least || result.exitTime.value_or(0) < verdict.least->exitTime.value_or(0))
      verdict.least = result;
  }
  verdict.finished = true;
  return verdict;
}

}  // namespace quarrion::quarrlvl
