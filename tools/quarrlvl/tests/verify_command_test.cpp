// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "level_files.h"
#include "run_tool.h"

namespace quarrion::quarrlvl {
namespace {

using test::RunTool;
using test::WallLevel;

// Runs the verify command end to end on files written by the test and compares its exit code and
// printed lines. Set() gives the level blocks without demos, and each test appends demo lines
// behind them, so the first line pushed plays level 1, the second level 2, and so on.
class Verify : public test::ToolFiles {
 protected:
  // Twenty levels with the hero beside an exit that opens in the first step.
  static LineList Set() {
    LineList set;
    for (int level = 0; level < kLevelsPerSet; ++level) {
      const LineList block = WallLevel({"o0E"}, "TIME=005 COST=01 COSTADD=02 JUVCVOT=00 ");
      set.insert(set.end(), block.begin(), block.end());
    }
    return set;
  }
};

const std::string kWalkIn(2, static_cast<char>(135));  // right, right

TEST_F(Verify, EveryLevelFinishedByItsDemoUnderEverySeed) {
  LineList set = Set();
  for (int level = 0; level < kLevelsPerSet; ++level) set.push_back(kWalkIn);
  const auto run = RunTool({"verify", Save("good.lvl", set), "--seeds", "2"});
  EXPECT_EQ(run.code, kExitOk) << run.err;
  std::string expected;
  for (int level = 1; level <= kLevelsPerSet; ++level) {
    expected += "level " + std::to_string(level) + ": finished step 3 score 5 time 5\n";
  }
  EXPECT_EQ(run.out, expected);
}

TEST_F(Verify, ADemoThatFailsOrIsMissingFailsTheSet) {
  LineList set = Set();
  // Two demo lines for twenty levels: level 3 would need a third line behind the level blocks,
  // hence "no demo" below.
  set.push_back(kWalkIn);
  set.push_back(std::string(1, static_cast<char>(127)));  // the hero waits: time runs out
  const auto run = RunTool({"verify", Save("weak.lvl", set)});
  EXPECT_EQ(run.code, kExitCheckFailed) << run.err;
  std::istringstream out(run.out);
  std::string line;
  std::getline(out, line);
  EXPECT_EQ(line, "level 1: finished step 3 score 5 time 5");
  std::getline(out, line);
  // The other levels are still replayed and reported after a failure; only the exit code sums them
  // up.
  EXPECT_EQ(line, "level 2: timeout step 51");
  std::getline(out, line);
  EXPECT_EQ(line, "level 3: no demo");
}

TEST_F(Verify, OnlyLevelSetsAreVerified) {
  const std::string single =
      Save("one.lv1", WallLevel({"o0E"}, "TIME=005 COST=01 COSTADD=02 JUVCVOT=00 "));
  const auto run = RunTool({"verify", single});
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_NE(run.err.find(single + ": not a level set (22 lines"), std::string::npos) << run.err;
  // The seed count is refused while the arguments are parsed, before the file is read.
  EXPECT_EQ(RunTool({"verify", single, "--seeds", "0"}).code, kExitUsage);
}

}  // namespace
}  // namespace quarrion::quarrlvl
