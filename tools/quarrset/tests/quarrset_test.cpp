// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/atomic_file.h"
#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "demo_check.h"
#include "game/world/move_script.h"
#include "route_search.h"
#include "quarrset.h"
#include "search_plan.h"
#include "set_lines.h"
#include "set_source.h"
#include "set_table.h"

namespace quarrion::quarrset {
namespace {

// A small cave: Tobbin on the left, two diamonds on the way, the exit on the right; a stone
// rests above the second diamond, so walking straight on under it is deadly once it is dug free.
const char* const kRows[] = {
    "########################################",
    "#0.+.*.................................#",
    "#....+E................................#",
};

// Gives seven head lines, twenty cave rows and, unless demo is empty, one demo line: 28 lines, or
// 27 without a demo. The tests below address lines by these positions.
LineList LevelLines(int n, const std::string& demo) {
  LineList lines = {"level " + std::to_string(n) + ": Cave " + std::to_string(n),
                    "teaches: walking", "time: 30", "cost: 5", "bonus: 9", "required: 2", "cave:"};
  for (int y = 0; y < kCaveHeight; ++y) {
    if (y < 3) {
      lines.push_back(kRows[y]);
    } else if (y == kCaveHeight - 1) {
      lines.push_back(kRows[0]);
    } else {
      lines.push_back("#" + std::string(38, '.') + "#");
    }
  }
  if (!demo.empty()) lines.push_back("demo: " + demo);
  return lines;
}

LineList SourceLines(int levels = kLevelsPerSet, const std::string& demo = "R2 D R3 U") {
  LineList lines = {"# a test set", "description: Test caves", "author: Tester", ""};
  for (int n = 1; n <= levels; ++n) {
    const LineList level = LevelLines(n, demo);
    lines.insert(lines.end(), level.begin(), level.end());
    lines.push_back("");
  }
  return lines;
}

TEST(SetSource, BuildsTheSetFileLinesWithADemoLinePerLevel) {
  const Expected<SetSource> set = ParseSetSource(SourceLines(), "test.set");
  ASSERT_TRUE(set) << set.error().message;
  const LineList lines = SetFileLines(*set);
  // 440 level lines and 20 demo lines.
  ASSERT_EQ(lines.size(), 460u);

  LevelSet read;
  // Only the level lines go to the reader, without the demo lines behind them. It returns an error
  // on failure, so a false result is the good case.
  ASSERT_FALSE(ReadLevelSet(LineList(lines.begin(), lines.begin() + 440), read, "built"));
  // The eleventh character is a space: the text comes back padded.
  EXPECT_EQ(read.description.substr(0, 11), "Test caves ");
  EXPECT_EQ(read.author.substr(0, 7), "Tester ");
  // The list is 0-based, so entry 4 is level 5.
  EXPECT_EQ(read.levels[4].name, "Cave 5");
  EXPECT_EQ(read.levels[4].time, 30);
  EXPECT_EQ(read.levels[4].costBonus, 9);
  EXPECT_EQ(read.levels[4].at(6, 2), Element::Exit);
  // R R D R R R U: walk codes 135, 131, 129.
  EXPECT_EQ(lines[440], "\x87\x87\x83\x87\x87\x87\x81");
}

// Each case spoils one thing in an otherwise valid source, so the first fault the parser meets is
// the one under test.
TEST(SetSource, ReportsTheLineAndReasonOfEachFault) {
  struct Case {
    const char* what;
    int line;  // 0-based line of SourceLines() to replace, or -1 to drop the last level
    std::string replacement;
    std::string expected;
  };
  // Line 4 is "level 1:", 9 "required:", 11 the first cave row, 31 level 1's demo.
  const Case cases[] = {
      {"short row", 12, "#0.+.*................................#", "test.set:13: a cave row is exactly 40"},
      {"bad letter", 13, "#....+E..............x.................#", "'x' in column 22"},
      {"time out of range", 6, "time: 251", "test.set:7: time must be a number from 20 to 250"},
      {"level out of order", 4, "level 2: Twice", "test.set:5: expected 'level 1:'"},
      {"long name", 4, "level 1: A name far longer than twenty", "at most 20"},
      {"no teaches line", 5, "# nothing taught", "test.set:5: the level does not say what it teaches"},
      {"editor check", 12, "#..+.*.................................#", "editor's check: Tobbin must be 1"},
      {"bad move", 31, "demo: R2 X", "test.set:32: demo: 'X'"},
      {"unknown key", 9, "needed: 2", "unknown key 'needed'"},
      {"nineteen levels", -1, "", "19 levels, a set needs 20"},
  };
  for (const Case& c : cases) {
    LineList lines = SourceLines(c.line < 0 ? 19 : 20);
    if (c.line >= 0) lines[static_cast<std::size_t>(c.line)] = c.replacement;
    const Expected<SetSource> set = ParseSetSource(lines, "test.set");
    ASSERT_FALSE(set) << c.what;
    // A substring is enough, so a case can name the position, the reason or both. Printed lines
    // are one higher than the index: a fault at 12 reads "test.set:13".
    EXPECT_NE(set.error().message.find(c.expected), std::string::npos)
        << c.what << ": " << set.error().message;
  }
  EXPECT_TRUE(ParseSetSource(SourceLines(3), "test.set", false)) << "a set in the making";
}

TEST(SetSource, ReplacingADemoRewritesOnlyThatLevel) {
  LineList lines = SourceLines();
  // Level 1's own demo is at 31, so the new line goes directly below it, still ahead of the blank
  // line that ends the block.
  lines.insert(lines.begin() + 32, "demo: U");  // level 1 now has two demo lines
  const Expected<SetSource> before = ParseSetSource(lines, "test.set");
  ASSERT_TRUE(before) << before.error().message;
  EXPECT_EQ(before->levels[0].demo, "R2 D R3 U U");

  const LineList replaced = ReplaceDemo(lines, before->levels[0], "D3 L");
  // Later lines have shifted by now, so the positions held in `before` no longer fit; a fresh
  // parse is needed before another level could be rewritten.
  const Expected<SetSource> after = ParseSetSource(replaced, "test.set");
  ASSERT_TRUE(after) << after.error().message;
  EXPECT_EQ(after->levels[0].demo, "D3 L");
  EXPECT_EQ(after->levels[1].demo, "R2 D R3 U");
  // Two old demo lines went out and one came in.
  EXPECT_EQ(replaced.size(), lines.size() - 1);

  LineList bare = SourceLines(2, "");
  const Expected<SetSource> none = ParseSetSource(bare, "test.set", false);
  ASSERT_TRUE(none);
  const Expected<SetSource> added = ParseSetSource(ReplaceDemo(bare, none->levels[1], "R"), "t", false);
  ASSERT_TRUE(added) << added.error().message;
  EXPECT_EQ(added->levels[1].demo, "R");
  EXPECT_EQ(added->levels[0].demo, "");
}

TEST(Moves, CodesAndNotationRoundTrip) {
  const std::vector<int> codes = {135, 135, 135, 127, 136, 131, 131, 128};
  const std::string moves = world::MovesOfCodes(codes);
  // A run becomes a letter and its count, while a single move has no number. Capitals are walks,
  // small letters grabs, and the dot is waiting.
  EXPECT_EQ(moves, "R3 . r D2 g");
  const std::string line = DemoLine(moves);
  // In a signed char a code above 127 reads as the code minus 256: 135 becomes -121 and 128
  // becomes -128, while 127 stays.
  EXPECT_EQ(std::vector<int>(line.begin(), line.end()),
            std::vector<int>({-121, -121, -121, 127, -120, -125, -125, -128}));
}

TEST(Plan, ParsesStagesAndRefusesNonsense) {
  const Expected<std::vector<PlanStage>> plan = ParsePlan("goto 5 7; moves r2 .; collect 3; exit");
  ASSERT_TRUE(plan) << plan.error().message;
  ASSERT_EQ(plan->size(), 4u);
  EXPECT_EQ((*plan)[0].kind, PlanStage::Goto);
  EXPECT_EQ((*plan)[0].x, 5);
  // A moves stage is expanded at once: "r2 ." becomes two grabs to the right and one wait.
  EXPECT_EQ((*plan)[1].codes, std::vector<int>({136, 136, 127}));
  EXPECT_EQ((*plan)[2].count, 3);
  EXPECT_EQ((*plan)[3].kind, PlanStage::Exit);
  // An empty plan still yields an exit stage, which the searches below rely on when they pass "".
  EXPECT_EQ(ParsePlan("")->front().kind, PlanStage::Exit);
  for (const char* bad : {"goto 0 5", "goto 3", "collect 0", "fly home", "moves X", "exit now"})
    EXPECT_FALSE(ParsePlan(bad)) << bad;
}

// Sends the moves through the parser, so a demo that is not valid notation fails here and not in
// the replay. The check is an EXPECT because ASSERT macros cannot be used in a function that
// returns a value.
LineList SetWithDemo(const std::string& moves) {
  Expected<SetSource> set = ParseSetSource(SourceLines(1, moves), "test.set", false);
  EXPECT_TRUE(set);
  return SetFileLines(*set);
}

// A narrow beam keeps the searches quick; the small cave needs no more.
route::SearchOptions Narrow() {
  route::SearchOptions options;
  options.beamWidth = 30;
  return options;
}

TEST(RouteSearch, FindsADemoThatFinishesAndAvoidsTheFallingStone) {
  route::RouteSearch search({SetWithDemo(""), "set", false, 1}, Narrow());
  // Load has to come before Solve: it takes the starting snapshot that Solve restores.
  ASSERT_FALSE(search.Load());
  const Expected<std::vector<int>> codes = search.Solve(*ParsePlan(""), nullptr);
  ASSERT_TRUE(codes) << codes.error().message;
  // The route found is written as notation, parsed again and replayed under seeds 1 to 3, so it is
  // judged by the checker and not by the search's own worlds.
  const DemoVerdict verdict = CheckDemo(SetWithDemo(world::MovesOfCodes(*codes)), 1, 3);
  EXPECT_TRUE(verdict.finished) << verdict.failure;
  EXPECT_GE(verdict.leastTimeLeft, 5);
  // Walking straight along row 1 digs the stone free onto the hero: the checker sees it.
  EXPECT_FALSE(CheckDemo(SetWithDemo("R5 D R"), 1, 1).finished);
}

TEST(RouteSearch, FollowsAGotoStageAndReportsAnExitOutOfReach) {
  route::RouteSearch viaCorner({SetWithDemo(""), "set", false, 1}, Narrow());
  ASSERT_FALSE(viaCorner.Load());
  const Expected<std::vector<int>> codes = viaCorner.Solve(*ParsePlan("goto 1 5; exit"), nullptr);
  ASSERT_TRUE(codes) << codes.error().message;
  // Tobbin starts at column 1, row 1, so the shortest way to row 5 of that column is four steps
  // straight down.
  EXPECT_EQ(world::MovesOfCodes(*codes).substr(0, 2), "D4");
  EXPECT_TRUE(CheckDemo(SetWithDemo(world::MovesOfCodes(*codes)), 1, 1).finished);

  // The exit walled in by granite: the search runs out of time and says so.
  LineList sealed = SourceLines(1, "");
  // Pads the inner part to 38 letters between two walls, giving the 40 the parser insists on.
  auto row = [](std::string inner) { return "#" + inner + std::string(38 - inner.size(), '.') + "#"; };
  sealed[12] = row("0.+.*........#");
  sealed[13] = row("....+.......#E#");
  sealed[14] = row(".............#");
  Expected<SetSource> set = ParseSetSource(sealed, "sealed.set", false);
  ASSERT_TRUE(set) << set.error().message;
  route::SearchOptions narrow = Narrow();
  // The level's limit is 30, and the search drops a state as soon as less than 27 is left, so it
  // soon has no candidates and gives up.
  narrow.minTimeLeft = 27;  // a few dozen steps are enough to see that the exit is out of reach
  route::RouteSearch hopeless({SetFileLines(*set), "set", false, 1}, narrow);
  ASSERT_FALSE(hopeless.Load());
  const Expected<std::vector<int>> none = hopeless.Solve(*ParsePlan(""), nullptr);
  ASSERT_FALSE(none);
  EXPECT_NE(none.error().message.find("no way found"), std::string::npos);
}

TEST(Quarrset, BuildWritesTheStoredSetAndRefusesAFaultySource) {
  const std::filesystem::path dir = std::filesystem::path(QUARRION_TEST_SCRATCH) / "quarrset";
  std::filesystem::create_directories(dir);
  std::string text;
  for (const std::string& line : SourceLines()) text += line + "\n";
  ASSERT_FALSE(SaveFileAtomically(dir / "good.set", text));
  // Half of the text ends exactly with level 10's last cave row. The ten levels left are therefore
  // valid without a demo for the tenth, and only the count is wrong. Changing the text of the
  // sample source moves this cut and can bring up another fault.
  ASSERT_FALSE(SaveFileAtomically(dir / "bad.set", text.substr(0, text.size() / 2)));

  std::ostringstream out;
  std::ostringstream err;
  const std::string lvl = (dir / "good.lvl").string();
  EXPECT_EQ(RunQuarrset({"build", (dir / "good.set").string(), lvl}, out, err), 0) << err.str();
  const Expected<LineList> stored = LoadDecoded(lvl);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->size(), 460u);

  // Aims at the same output file as the good build, so that the check below can tell whether a
  // failed build touched it.
  EXPECT_EQ(RunQuarrset({"build", (dir / "bad.set").string(), lvl}, out, err), 2);
  EXPECT_NE(err.str().find("levels, a set needs 20"), std::string::npos) << err.str();
  EXPECT_EQ(LoadDecoded(lvl)->size(), 460u) << "the old set file stays";
  EXPECT_EQ(RunQuarrset({"play", (dir / "good.set").string(), "--level", "2"}, out, err), 0);
  EXPECT_NE(out.str().find("level 2: demo finishes under 10 seeds"), std::string::npos) << out.str();
}

TEST(SetTable, CountsTheLongestStandingStillUpToTheExit) {
  struct Case {
    const char* moves;
    std::int64_t steps;
    int longest;
  };
  // In the second case six steps cover the two walks and only four of the five waits. In the
  // fourth, g breaks the waiting into runs of 1 and 2.
  const Case cases[] = {
      {"R2 .5 R .3", 11, 5},
      {"R2 .5 R .3", 6, 4},  // only the steps up to the exit count
      {"R2 .5 R", 20, 12},   // after the last move the hero stands still too
      {"g3 . g .2", 7, 2},   // the grab key alone is doing something
      {"", 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LongestStandingStill(DemoLine(c.moves), c.steps), c.longest) << c.moves << " " << c.steps;
}

TEST(SetTable, ShowsEachLevelsShareOfTheTimeAndTheMedian) {
  const std::filesystem::path dir = std::filesystem::path(QUARRION_TEST_SCRATCH) / "quarrset";
  std::filesystem::create_directories(dir);
  LineList lines = SourceLines();
  lines[60] = "demo: .90 R2 D R3 U";  // level 2 stands still first
  lines[89] = "demo: R5 D R";          // level 3 digs the stone free onto Tobbin
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  ASSERT_FALSE(SaveFileAtomically(dir / "table.set", text));

  std::ostringstream out;
  std::ostringstream err;
  // One demo that does not finish makes the result 1, yet the whole table is still printed, as the
  // checks below show.
  EXPECT_EQ(RunQuarrset({"table", (dir / "table.set").string()}, out, err), 1) << err.str();
  // In the exit at step 7, before the first time unit is gone; the bonus's 30 frames end at step 10.
  EXPECT_NE(out.str().find("\n    1    30    30   100%    10      0  Cave 1\n"), std::string::npos)
      << out.str();
  // In at step 97: 9 units gone, 21 of 30 left; the 90 steps of waiting are the longest still run.
  EXPECT_NE(out.str().find("\n    2    30    21    70%    99     90  Cave 2\n"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("\n    3    30     -      -     -      -  Cave 3 (demo does not finish"),
            std::string::npos)
      << out.str();
  // Eighteen of the twenty levels keep the default demo and its 100%, so the middle two shares are
  // both 100 whatever levels 2 and 3 add.
  EXPECT_NE(out.str().find("median share 100.0%"), std::string::npos) << out.str();
}

TEST(SetTable, MedianShareIsTheMiddleOrTheMeanOfTheMiddleTwo) {
  std::vector<LevelFigures> levels;
  // Given out of order on purpose: the median has to sort them to 10, 40, 60, 90 and take the mean
  // of 40 and 60.
  for (const int left : {90, 10, 60, 40}) {
    LevelFigures level;
    level.timeLimit = 120;
    level.verdict.leastTimeLeft = left;
    levels.push_back(level);
  }
  EXPECT_DOUBLE_EQ(MedianSharePercent(levels), 50.0 * 100 / 120);
  // Drops the 40, which leaves 10, 60 and 90 with 60 in the middle.
  levels.pop_back();
  EXPECT_DOUBLE_EQ(MedianSharePercent(levels), 60.0 * 100 / 120);
}

}  // namespace
}  // namespace quarrion::quarrset
