#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "common/error.h"
#include "common/line_list.h"
#include "search_plan.h"

namespace quarrion::quarrset {

struct SearchOptions {
  int beamWidth = 300;
  // The demo must work for seeds 1..seeds at once (the seeds quarrlvl verify uses); the random
  // generator only matters in levels with lava.
  int seeds = 1;
  int minTimeLeft = 5;  // time units left when the hero enters the exit
};

// Looks for the input codes of a demo of one level with a beam search over world states: every
// world step, each kept state is tried with every input, states that lose a life are dropped,
// equal caves are merged, and the best `beamWidth` by the stage's goal distance go on.
class DemoSearch {
 public:
  // lines: at least the 440 level lines of the set.
  DemoSearch(const LineList& lines, int level, const SearchOptions& options);
  ~DemoSearch();

  std::optional<Error> Load();
  // The codes of the whole plan, or why no demo was found.
  Expected<std::vector<int>> Solve(const std::vector<PlanStage>& plan, std::ostream* progress);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quarrion::quarrset
