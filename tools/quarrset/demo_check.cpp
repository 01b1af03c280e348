// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_check.h"

#include "simulation.h"

namespace quarrion::quarrset {

// Replays one level's demo through quarrlvl's RunUnderSeeds and condenses the result into a
// verdict, which Describe turns into a phrase for the console. A load error takes precedence as
// the failure text; otherwise the first failing seed, its outcome and its step are named.
DemoVerdict CheckDemo(const LineList& setLines, int level, int seeds) {
  quarrlvl::SimulationSetup setup;
  setup.level = level;
  setup.demo = true;
  const quarrlvl::SeedsVerdict run = quarrlvl::RunUnderSeeds(setLines, "set", setup, seeds);
  DemoVerdict verdict;
  verdict.seedsRun = run.seedsRun;
  verdict.finished = run.finished;
  if (run.loadError) {
    verdict.failure = run.loadError->message;
  } else if (!run.finished) {
    verdict.failure = "seed " + std::to_string(run.failedSeed) + ": " +
                      quarrlvl::OutcomeName(run.failure.outcome) + " step " + std::to_string(run.failure.step);
  }
  // Stays this large when no seed gave a least result; Describe does not print it for an
  // unfinished demo.
  verdict.leastTimeLeft = 1 << 30;
  if (run.least) {
    verdict.leastTimeLeft = run.least->exitTime.value_or(0);
    verdict.exitStep = run.least->exitStep.value_or(run.least->step);
    verdict.finishStep = run.least->step;
  }
  return verdict;
}

std::string Describe(const DemoVerdict& verdict) {
  if (!verdict.finished) return "does not finish (" + verdict.failure + ")";
  return "finishes under " + std::to_string(verdict.seedsRun) + " seeds, at least " +
         std::to_string(verdict.leastTimeLeft) + " time units left at the exit";
}

}  // namespace quarrion::quarrset
