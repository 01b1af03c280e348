// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/line_list.h"

namespace quarrion::quarrset {

// How a level's demo line plays in the set, as quarrlvl verify replays it.
struct DemoVerdict {
  bool finished = false;  // under every seed
  int seedsRun = 0;
  int leastTimeLeft = 0;  // at the step the hero entered the exit, over the seeds
  // Of the seed with the least time left: the step the hero entered the exit and the step the
  // level was finished (after the time bonus), as quarrlvl verify reports it.
  std::int64_t exitStep = 0;
  std::int64_t finishStep = 0;
  std::string failure;    // e.g. "seed 3: died step 120"
};

DemoVerdict CheckDemo(const LineList& setLines, int level, int seeds);

std::string Describe(const DemoVerdict& verdict);

}  // namespace quarrion::quarrset
