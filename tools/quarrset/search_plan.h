#pragma once

#include <string_view>
#include <vector>

#include "common/error.h"

namespace quarrion::quarrset {

// One stage of the way a demo is looked for. The default plan is a single Exit stage.
struct PlanStage {
  enum Kind {
    Moves,    // play these input codes as they are
    Goto,     // search until the hero stands on (x, y)
    Collect,  // search until `count` diamonds are collected
    Exit,     // search until the required diamonds are collected and the hero is in the exit
  };
  Kind kind = Exit;
  std::vector<int> codes;
  int x = 0;
  int y = 0;
  int count = 0;
};

// Stages separated by ';': "moves R3 D2", "goto 12 5", "collect 4", "exit". An empty text is the
// default plan.
Expected<std::vector<PlanStage>> ParsePlan(std::string_view text);

}  // namespace quarrion::quarrset
