// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "level_files.h"
#include "run_tool.h"

namespace quarrion::quarrlvl {
namespace {

using test::RunTool;
using test::WallLevel;

// Runs the simulate subcommand on small levels built from text and checks the dump, the outcome
// line and the error messages. WallLevel supplies a cave of solid wall, so just the few cells a
// test sets can move or matter. Save writes the level to the test's own folder, and RunTool plays
// it and returns the exit code with both output streams. Cells and Rows build the expected dump
// text for the first test.
class Simulate : public test::ToolFiles {};

// Each cell brings its own leading space, so the results can be joined straight after "row N".
std::string Cells(const std::string& cell, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += " " + cell;
  return text;
}

// The 20 rows of the wall level below: walls everywhere, row 1 as given.
std::string Rows(const std::string& rowOne) {
  std::string text;
  // Row 1 is one wall, the cells given and 35 walls, so rowOne has to hold exactly four cells to
  // make up the 40.
  for (int y = 0; y < 20; ++y) {
    text += "row " + std::to_string(y) +
            (y == 1 ? " 5:0:0 " + rowOne + Cells("5:0:0", 35) : Cells("5:0:0", 40)) + "\n";
  }
  return text;
}

// The hero digs into the sand, walks on, enters the exit that opened in the first step, and the
// time bonus counts the two units left in two frames: the level is finished in the fourth step.
TEST_F(Simulate, DumpShowsEveryBlockInTheDocumentedForm) {
  // The letters land in row 1 from column 0: wall, hero at column 1, sand at 2, an empty cell at 3
  // and the exit at 4. With no diamonds required, the exit can open at once.
  const std::string file =
      Save("walk.lv1", WallLevel({"o0. E"}, "TIME=002 COST=01 COSTADD=02 JUVCVOT=00 "));
  const auto run = RunTool({"simulate", file, "--inputs", "R3", "--seed", "1", "--dump"});
  ASSERT_EQ(run.code, 0) << run.err;
  // These counters stay the same through the whole run, so all five blocks share them.
  const std::string counters = " Collected=0 Required=0 Cost=1 CostAdd=2 ";
  const std::string expected =
      "load\n"
      "world TimeLeft=2" +
      counters +
      "Score=0 Lives=3 LifePoints=0 HeroX=1 HeroY=1 HeroAlive=1 "
      "EndCounter=0 LavaActive=0 LavaGrown=0 TimeTick=0\n"
      "sounds -\n" +
      Rows("10:0:0 3:0:0 0:0:0 9:0:0") +
      "step 1\n"
      "world TimeLeft=2" +
      counters +
      "Score=0 Lives=3 LifePoints=0 HeroX=2 HeroY=1 HeroAlive=1 "
      "EndCounter=0 LavaActive=0 LavaGrown=0 TimeTick=1\n"
      "sounds 1 8\n" +
      Rows("0:0:0 10:1:0 0:0:0 9:1:0") +
      "step 2\n"
      "world TimeLeft=2" +
      counters +
      "Score=0 Lives=3 LifePoints=0 HeroX=3 HeroY=1 HeroAlive=1 "
      "EndCounter=0 LavaActive=0 LavaGrown=0 TimeTick=2\n"
      "sounds -\n" +
      Rows("0:0:0 0:0:0 10:2:0 9:1:0") +
      "step 3\n"
      "world TimeLeft=2" +
      counters +
      "Score=0 Lives=3 LifePoints=0 HeroX=4 HeroY=1 HeroAlive=0 "
      "EndCounter=20 LavaActive=0 LavaGrown=0 TimeTick=3\n"
      "sounds -\n" +
      Rows("0:0:0 0:0:0 0:0:0 10:3:0") +
      "step 4\n"
      "world TimeLeft=0" +
      counters +
      "Score=2 Lives=3 LifePoints=2 HeroX=4 HeroY=1 HeroAlive=0 "
      "EndCounter=20 LavaActive=0 LavaGrown=0 TimeTick=3\n"
      "sounds 12 12\n" +
      Rows("0:0:0 0:0:0 0:0:0 10:4:0") +
      "outcome finished step 4 score 2 lives 3 time 0 collected 0\n";
  // The full text is compared, so a change to the order, name or spacing of a field in PrintBlock
  // has to be made here too.
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err, "");
}

TEST_F(Simulate, OutcomeLines) {
  // A stone drops on the hero in the second step; he dies ten steps later.
  const std::string crush =
      Save("crush.lv1", WallLevel({"o*", "o ", "o0"}, "TIME=100 COST=01 COSTADD=02 JUVCVOT=01 "));
  const std::string late =
      Save("late.lv1", WallLevel({"o0"}, "TIME=001 COST=01 COSTADD=02 JUVCVOT=01 "));
  LineList set;
  // Both levels have a diamond right below the hero and differ in row 1, where the second has an
  // empty cell and sand to walk into. In the first, D collects the diamond for the 5 points set by
  // COST.
  for (int level = 0; level < 2; ++level) {
    const LineList block =
        WallLevel({level == 0 ? "o0" : "o0 .", "o+"}, "TIME=050 COST=05 COSTADD=02 JUVCVOT=09 ");
    set.insert(set.end(), block.begin(), block.end());
  }
  const std::string twoLevels = Save("two.lvl", set);

  struct Case {
    Arguments args;
    std::string outcome;
  };
  // The runs of the late level show the edge of the step limit: after 10 steps the time is 0 but
  // no life is lost, and step 11 brings the timeout. With --steps 11 both fall together and the
  // timeout is reported. With --steps 0 the time is still the 1 that was loaded.
  const Case cases[] = {
      {{"simulate", crush, "--seed", "1"},
       "outcome died step 12 score 0 lives 2 time 99 collected 0"},
      {{"simulate", crush, "--seed", "1", "--lives", "1"},
       "outcome died step 12 score 0 lives 0 time 99 collected 0"},
      {{"simulate", late}, "outcome timeout step 11 score 0 lives 2 time 0 collected 0"},
      {{"simulate", late, "--steps", "10"},
       "outcome none step 10 score 0 lives 3 time 0 collected 0"},
      {{"simulate", late, "--steps", "11"},
       "outcome timeout step 11 score 0 lives 2 time 0 collected 0"},
      {{"simulate", late, "--steps", "0"},
       "outcome none step 0 score 0 lives 3 time 1 collected 0"},
      {{"simulate", twoLevels, "--inputs", "D R", "--steps", "3"},
       "outcome none step 3 score 5 lives 3 time 50 collected 1"},
      {{"simulate", twoLevels, "--level", "2", "--inputs", "R2", "--steps", "2"},
       "outcome none step 2 score 0 lives 3 time 50 collected 0"},
  };
  for (const Case& c : cases) {
    const auto run = RunTool(c.args);
    // Dying or running out of time is a valid result of a simulation, so the exit code is 0 for
    // these as well.
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, c.outcome + "\n") << c.args[1];
  }
}

TEST_F(Simulate, StepsZeroWithDumpPrintsTheLoadBlockOnly) {
  const std::string file =
      Save("still.lv1", WallLevel({"o0"}, "TIME=001 COST=01 COSTADD=02 JUVCVOT=01 "));
  const auto run = RunTool({"simulate", file, "--steps", "0", "--dump"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 5), "load\n");
  // The load block has 23 lines, and the outcome line makes 24.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 24);
}

TEST_F(Simulate, TheSameSeedGivesTheSameRun) {
  LineList lava =
      WallLevel({"o0....................................", "oG....................................",
                 "o....................................."},
                "TIME=100 COST=01 COSTADD=02 JUVCVOT=01 ");
  lava[5] = "#**++*#   .  .  ++  ##  ##  OO  ..  *+#";
  // The text above has 39 letters, and a row must have exactly 40 to load.
  lava[5].resize(40, '#');
  const std::string file = Save("lava.lv1", lava);
  const auto first = RunTool({"simulate", file, "--seed", "77", "--steps", "300", "--dump"});
  const auto again = RunTool({"simulate", file, "--seed", "77", "--steps", "300", "--dump"});
  const auto other = RunTool({"simulate", file, "--seed", "78", "--steps", "300", "--dump"});
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out, again.out);
  // Comparing full dumps catches a difference in any step, where two outcome lines could agree by
  // chance.
  EXPECT_NE(first.out, other.out);
}

TEST_F(Simulate, BadUsageAndBadLevelsExitTwoNamingTheFileAndTheReason) {
  const std::string single =
      Save("one.lv1", WallLevel({"o0"}, "TIME=001 COST=01 COSTADD=02 JUVCVOT=01 "));
  LineList shortRow = WallLevel({"o0"}, "TIME=001 COST=01 COSTADD=02 JUVCVOT=01 ");
  // Index 4 is the fifth line of the file and row 2 of the cave, the two numbers the message has
  // to give.
  shortRow[4] = "oooo";
  const std::string shortFile = Save("short.lv1", shortRow);
  const std::string letters =
      Save("letters.lv1", WallLevel({"o0"}, "TIME=001 COST=0A COSTADD=02 JUVCVOT=01 "));
  LineList threeHundred;
  for (int level = 0; level < 14; ++level) {
    const LineList block = WallLevel({"o0"}, "TIME=001 COST=01 COSTADD=02 JUVCVOT=01 ");
    threeHundred.insert(threeHundred.end(), block.begin(), block.end());
  }
  // 14 levels of 22 lines need 308; cutting to 300 leaves 13 whole levels, 286 lines, and a last
  // one that is 8 lines short.
  threeHundred.resize(300);
  const std::string set300 = Save("s300.lvl", threeHundred);

  struct Case {
    Arguments args;
    std::string errPart;
  };
  // Positions in a move text count from 1, so the X of "RX" is at position 2. The value 2147483647
  // fits an int and has to be refused by the limit on lives itself, not by the number parser
  // overflowing. A trailing --seed covers an option whose value is absent.
  const Case cases[] = {
      {{"simulate"}, "FILE is missing"},
      {{"simulate", single, "--level", "2"}, single + ": a single level has no --level"},
      {{"simulate", single, "--inputs", "RX"}, "'X' at position 2 is not a move"},
      {{"simulate", single, "--inputs", "R0"}, "repeat count '0'"},
      {{"simulate", single, "--inputs", "R", "--demo"}, "exclude each other"},
      {{"simulate", single, "--lives", "0"}, "--lives needs a number from 1 to 1000000"},
      {{"simulate", single, "--lives", "2147483647"}, "--lives needs a number from 1 to 1000000"},
      {{"simulate", single, "--steps", "-1"}, "--steps needs a number"},
      {{"simulate", single, "--seed"}, "--seed needs a number"},
      {{"simulate", single, "--fast"}, "unknown option '--fast'"},
      {{"simulate", (dir_ / "missing.lvl").string()}, "missing.lvl: file not found"},
      {{"simulate", shortFile}, shortFile + ", line 5: row 2 has 4 characters, 40 expected"},
      {{"simulate", letters}, letters + ", line 2, field COST: '0A' is not a decimal number"},
      {{"simulate", set300, "--level", "14"}, set300 + ": level 14 needs 308 lines, there are 300"},
  };
  for (const Case& c : cases) {
    const auto run = RunTool(c.args);
    EXPECT_EQ(run.code, kExitUsage) << c.errPart;
    EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
    // A refused run reports on the error stream and leaves standard output empty, so a script
    // reading it gets no half result.
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(RunTool({"simulate", set300, "--level", "13", "--steps", "5"}).code, 0);
}

}  // namespace
}  // namespace quarrion::quarrlvl
