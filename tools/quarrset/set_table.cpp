// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_table.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "game/world/input_code.h"
#include "set_lines.h"

namespace quarrion::quarrset {
namespace {

// The input code of a step with no direction key and no grab key held.
constexpr int kStandStill = world::InputCode(0, 0);

// Arguments go to snprintf as they are, so callers pass c_str() for %s and a long long for %lld.
// The text is copied before Row returns, so a pointer into a temporary is good enough.
std::string Row(const char* format, auto... values) {
  char text[160];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

int LevelFigures::SharePercent() const {
  // Also keeps a time limit of 0 out of the division. With 14 of 30 left, 1400 / 30 gives 46.
  if (!verdict.finished || timeLimit <= 0) return 0;
  return verdict.leastTimeLeft * 100 / timeLimit;
}

int LongestStandingStill(const std::string& demoLine, std::int64_t steps) {
  int longest = 0;
  int run = 0;
  for (std::int64_t step = 0; step < steps; ++step) {
    // The size test comes first and keeps the index inside the line. "R2 .5 R" has 8 codes, so
    // over 20 steps the last 12 count as still and beat the run of 5.
    const bool still = step >= static_cast<std::int64_t>(demoLine.size()) ||
                       static_cast<unsigned char>(demoLine[static_cast<std::size_t>(step)]) == kStandStill;
    run = still ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

std::vector<LevelFigures> MeasureSet(const SetSource& set, int seeds) {
  const LineList lines = SetFileLines(set);
  std::vector<LevelFigures> figures;
  for (std::size_t n = 0; n < set.levels.size(); ++n) {
    const LevelSource& source = set.levels[n];
    LevelFigures level;
    level.level = static_cast<int>(n) + 1;
    level.name = source.record.name;
    level.timeLimit = source.record.time;
    level.verdict = CheckDemo(lines, level.level, seeds);
    // The demo lines follow the kLevelSetLines level lines, so level n + 1 has its demo at offset
    // n. An unfinished demo has no exit to count up to and keeps 0.
    if (level.verdict.finished)
      level.longestStill = LongestStandingStill(lines[static_cast<std::size_t>(kLevelSetLines) + n],
                                                level.verdict.exitStep);
    figures.push_back(level);
  }
  return figures;
}

// Sorts a list of its own, so the table keeps level order. Shares stay fractional here: 50 of 120
// counts as 41.67, not 41.
double MedianSharePercent(const std::vector<LevelFigures>& levels) {
  if (levels.empty()) return 0;
  std::vector<double> shares;
  for (const LevelFigures& level : levels)
    shares.push_back(level.timeLimit > 0 ? 100.0 * level.verdict.leastTimeLeft / level.timeLimit : 0);
  std::sort(shares.begin(), shares.end());
  const std::size_t middle = shares.size() / 2;
  return shares.size() % 2 == 1 ? shares[middle] : (shares[middle - 1] + shares[middle]) / 2;
}

void PrintSetTable(const std::vector<LevelFigures>& levels, std::ostream& out) {
  out << "level  time  left  share  step  still  name\n";
  for (const LevelFigures& level : levels) {
    if (!level.verdict.finished) {
      out << Row("%5d  %4d     -      -     -      -  %s (demo %s)\n", level.level, level.timeLimit,
                 level.name.c_str(), Describe(level.verdict).c_str());
      continue;
    }
    out << Row("%5d  %4d  %4d  %4d%%  %4lld  %5d  %s\n", level.level, level.timeLimit,
               level.verdict.leastTimeLeft, level.SharePercent(),
               static_cast<long long>(level.verdict.finishStep), level.longestStill,
               level.name.c_str());
  }
  out << Row("median share %.1f%%\n", MedianSharePercent(levels));
}

}  // namespace quarrion::quarrset
