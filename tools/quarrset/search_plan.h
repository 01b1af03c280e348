// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "common/error.h"
#include "route_search.h"

namespace quarrion::quarrset {

// A plan is the stages of the route search, written in a set source's "plan:" line.
using PlanStage = route::Stage;

// Stages separated by ';': "moves R3 D2", "goto 12 5", "collect 4", "exit". An empty text is the
// default plan.
Expected<std::vector<PlanStage>> ParsePlan(std::string_view text);

}  // namespace quarrion::quarrset
