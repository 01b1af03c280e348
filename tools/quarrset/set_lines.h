// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "common/line_list.h"
#include "set_source.h"

namespace quarrion::quarrset {

// The plain lines of the set file: 440 level lines, then one demo line per level (the input code
// of every move, one byte a world step; empty for a level without a demo).
LineList SetFileLines(const SetSource& set);

// The input codes of a demo written in move notation (already checked by the parser).
std::string DemoLine(const std::string& moves);

}  // namespace quarrion::quarrset
