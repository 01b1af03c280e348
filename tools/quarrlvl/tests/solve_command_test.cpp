// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>

#include "level_files.h"
#include "game/world/move_script.h"
#include "route_search.h"
#include "run_tool.h"

namespace quarrion::quarrlvl {
namespace {

using test::RunTool;
using test::WallLevel;

constexpr const char* kParameters = "TIME=040 COST=01 COSTADD=02 JUVCVOT=02 ";

// Two diamonds to collect; the stone above the way down falls onto a hero who walks straight
// on beneath it, and lava grows at random through the sand toward the exit.
LineList OpenLevel() {
  return WallLevel({"o0.*..+..o", "o.......+o", "o...oo...o", "o...oG..Eo", "o...ooo..o"}, kParameters);
}

// The same diamonds, but the exit lies walled in.
LineList SealedLevel() { return WallLevel({"o0.+.+...oEo", "o........ooo"}, kParameters); }

std::string LastLine(const std::string& out) {
  const std::size_t end = out.find_last_not_of('\n');
  const std::size_t start = out.rfind('\n', end);
  return out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

class Solve : public test::ToolFiles {};

TEST_F(Solve, FindsARouteThatFinishesTheLevelUnderEverySeed) {
  const std::string level = Save("open.lv1", OpenLevel());
  const auto run = RunTool({"solve", level, "--seeds", "4"});
  ASSERT_EQ(run.code, kExitOk) << run.out << run.err;
  EXPECT_EQ(run.out.rfind("searching: step ", 0), 0u) << run.out;
  const std::string last = LastLine(run.out);
  int steps = 0;
  int time = 0;
  int movesAt = 0;
  ASSERT_EQ(std::sscanf(last.c_str(), "solution: steps %d, time %d, moves %n", &steps, &time, &movesAt), 2) << last;
  ASSERT_GT(movesAt, 0) << last;
  const std::string moves = last.substr(static_cast<std::size_t>(movesAt));
  int leastTime = 1 << 30;
  for (const char* seed : {"1", "2", "3", "4"}) {
    const auto played = RunTool({"simulate", level, "--inputs", moves, "--seed", seed});
    EXPECT_EQ(played.out.rfind("outcome finished ", 0), 0u) << "seed " << seed << ": " << played.out;
    const auto dump = RunTool({"simulate", level, "--inputs", moves, "--seed", seed, "--dump",
                               "--steps", std::to_string(steps)});
    // The route ends with the step that takes the hero into the exit.
    const std::size_t world = dump.out.rfind("world TimeLeft=");
    ASSERT_NE(world, std::string::npos);
    leastTime = std::min(leastTime, std::stoi(dump.out.substr(world + 15)));
    EXPECT_NE(dump.out.find("EndCounter=20", world), std::string::npos) << "seed " << seed;
  }
  EXPECT_EQ(time, leastTime);
}

TEST_F(Solve, AWalledInExitIsNoSolutionFoundInTheTimeGiven) {
  const auto run = RunTool({"solve", Save("sealed.lv1", SealedLevel()), "--seconds", "1"});
  EXPECT_EQ(run.code, kExitCheckFailed) << run.err;
  EXPECT_EQ(LastLine(run.out), "no solution found in 1 s");
  EXPECT_EQ(run.out.rfind("searching: ", 0), 0u) << run.out;
}

TEST_F(Solve, PicksTheLevelOfASetAndRefusesBadUsage) {
  LineList set;
  for (int level = 1; level <= kLevelsPerSet; ++level) {
    const LineList block = level == 2 ? OpenLevel() : SealedLevel();
    set.insert(set.end(), block.begin(), block.end());
  }
  const std::string setFile = Save("set.lvl", set);
  EXPECT_EQ(RunTool({"solve", setFile, "--level", "2", "--seeds", "2"}).code, kExitOk);

  const std::string single = Save("open.lv1", OpenLevel());
  const struct {
    Arguments args;
    const char* message;
  } refused[] = {
      {{"solve"}, "FILE is missing"},
      {{"solve", single, "--level", "2"}, "a single level has no --level"},
      {{"solve", single, "--seconds", "0"}, "--seconds needs a number of 1 or more"},
      {{"solve", single, "--seeds", "x"}, "--seeds needs a number"},
      {{"solve", setFile, "--level", "21"}, "--level needs a number from 1 to 20"},
      {{"solve", single, "--fast"}, "unknown option '--fast'"},
      {{"solve", (dir_ / "missing.lv1").string()}, "missing.lv1"},
  };
  for (const auto& c : refused) {
    const auto run = RunTool(c.args);
    EXPECT_EQ(run.code, kExitUsage) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace quarrion::quarrlvl

namespace quarrion::quarrlvl {
namespace {

// No diamond lies in the cave: the one needed comes out of the magic wall once the stone above it
// is set falling, far from Tobbin, by digging the sand beneath it. The search that counts diamonds
// still to be made (with a share of its beam drawn at random, as solve runs it) finds it.
LineList MagicWallLevel() {
  std::vector<std::string> rows(6, "o" + std::string(38, '.') + "o");
  rows[0][1] = '0';
  rows[0][37] = 'E';
  rows[1][30] = '*';
  rows[3][30] = 'O';
  rows[4][30] = ' ';
  rows[5] = std::string(40, 'o');
  return WallLevel(rows, "TIME=040 COST=01 COSTADD=02 JUVCVOT=01 ");
}

TEST(RouteSearch, CountingDiamondsStillToBeMadeFindsTheMagicWallsDiamond) {
  route::SearchOptions narrow;
  narrow.beamWidth = 30;
  narrow.patience = 60;
  route::RouteSearch plain({MagicWallLevel(), "magic.lv1", true, 1}, narrow);
  ASSERT_FALSE(plain.Load());
  EXPECT_FALSE(plain.Solve({route::Stage{}}, nullptr));  // no diamond to walk to: lost in the sand

  narrow.diamondWorth = 300;
  narrow.drawnShare = 0.3;
  route::RouteSearch making({MagicWallLevel(), "magic.lv1", true, 1}, narrow);
  ASSERT_FALSE(making.Load());
  const Expected<std::vector<int>> codes = making.Solve({route::Stage{}}, nullptr);
  ASSERT_TRUE(codes) << codes.error().message;
  const std::filesystem::path file = std::filesystem::path(QUARRION_TEST_SCRATCH) / "quarrlvl-magic.lv1";
  ASSERT_FALSE(SaveEncoded(file.string(), MagicWallLevel()));
  const auto played = RunTool({"simulate", file.string(), "--inputs", world::MovesOfCodes(*codes), "--seed", "1"});
  EXPECT_EQ(played.out.rfind("outcome finished ", 0), 0u) << played.out;
}

}  // namespace
}  // namespace quarrion::quarrlvl
