// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_check.h"

#include "simulation.h"

namespace quarrion::quarrset {

DemoVerdict CheckDemo(const LineList& setLines, int level, int seeds) {
  DemoVerdict verdict;
  verdict.leastTimeLeft = 1 << 30;
  for (int seed = 1; seed <= seeds; ++seed) {
    quarrlvl::SimulationSetup setup;
    setup.level = level;
    setup.demo = true;
    setup.seed = static_cast<std::uint32_t>(seed);
    quarrlvl::Simulation simulation(setLines, "set", setup);
    if (auto error = simulation.Load(nullptr)) {
      verdict.failure = error->message;
      return verdict;
    }
    const quarrlvl::SimulationResult result = simulation.Run(nullptr);
    ++verdict.seedsRun;
    if (result.outcome != world::Outcome::Finished) {
      verdict.failure = "seed " + std::to_string(seed) + ": " + quarrlvl::OutcomeName(result.outcome) +
                        " step " + std::to_string(result.step);
      return verdict;
    }
    const int timeLeft = result.exitTime.value_or(0);
    if (timeLeft < verdict.leastTimeLeft) {
      verdict.leastTimeLeft = timeLeft;
      verdict.exitStep = result.exitStep.value_or(result.step);
      verdict.finishStep = result.step;
    }
  }
  verdict.finished = true;
  return verdict;
}

std::string Describe(const DemoVerdict& verdict) {
  if (!verdict.finished) return "does not finish (" + verdict.failure + ")";
  return "finishes under " + std::to_string(verdict.seedsRun) + " seeds, at least " +
         std::to_string(verdict.leastTimeLeft) + " time units left at the exit";
}

}  // namespace quarrion::quarrset
