// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "demo_check.h"
#include "set_source.h"

namespace quarrion::quarrset {

// How a level's demo plays it, the figures by which a set's difficulty curve is judged: the
// share of the time limit still left when the hero enters the exit, when the level is done,
// and the longest stretch in which the demo stands still.
struct LevelFigures {
  int level = 0;
  std::string name;
  int timeLimit = 0;
  DemoVerdict verdict;
  int longestStill = 0;  // world steps in a row with no direction and no grab, up to the exit

  // Whole per cent, rounded down, so that a printed 50% is never less than half.
  int SharePercent() const;
};

// The longest run of standing still in the first `steps` world steps of a demo line; steps
// beyond the end of the line stand still, as the hero does when the demo runs out.
int LongestStandingStill(const std::string& demoLine, std::int64_t steps);

// Every level of the set, its demo replayed under seeds 1..seeds.
std::vector<LevelFigures> MeasureSet(const SetSource& set, int seeds);

// The median of the shares, in per cent (the mean of the middle two for an even count).
double MedianSharePercent(const std::vector<LevelFigures>& levels);

// One row a level: level, time limit, time left at the exit and its share, finishing step,
// longest standing-still run, name; then the median share.
void PrintSetTable(const std::vector<LevelFigures>& levels, std::ostream& out);

}  // namespace quarrion::quarrset
