// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "level_text.h"

namespace quarrion::world::test {
namespace {

// Checks how level text becomes a playable cave: the parameter line fills the counters, the rows
// fill the cells, and bad text gives an error instead. LevelBlock and LevelSetOf build the lines,
// SetLevelLines hands them to the world, and LoadLevel or LoadTestLevel reads one block of 22
// lines. Lines behind the last block of a full set feed the demo input. The last test plays random
// caves to check that the rules keep to the cave.
TEST(LoadLevel, ReadsTheNumbersTheNameAndTheLetters) {
  Scene scene;
  LineList set =
      LevelSetOf({LevelBlock({"#0 .*+oGEFBO#"}, "TIME=120 COST=05 COSTADD=10 JUVCVOT=12 ",
                             std::string("LEVEL first") + std::string(28, ' ') + "About")});
  scene.world.SetLevelLines(set, "set.lvl");
  scene.world.state().LevelNumber = 1;
  scene.draws = {3, 2, 1, 0};  // the first granite, the stone, the diamond, the next granite
  ASSERT_FALSE(scene.world.LoadLevel(1));
  const WorldState& state = scene.world.state();
  // The number after JUVCVOT ends up in Required.
  EXPECT_EQ(std::vector({state.TimeLeft, state.Cost, state.CostAdd, state.Required}),
            std::vector({120, 5, 10, 12}));
  // Only the leading "LEVEL " is cut off; the padding and the text behind it stay in the name.
  EXPECT_EQ(state.LevelName, "first" + std::string(28, ' ') + "About");
  EXPECT_EQ(std::vector({state.HeroX, state.HeroY}), std::vector({1, 0}));
  const std::int32_t kinds[] = {Granite,      Hero,      Hole,   Sand, Stone,
                                Diamond,      Wall,      Lava,   Exit, HeapOfDiamondUp,
                                HeapOfHoleUp, MagicWall, Granite};
  for (int x = 0; x < 13; ++x) EXPECT_EQ(scene.world.cave().at(x, 0).kind, kinds[x]) << x;
  const std::int32_t frames[] = {3, 0, 0, 0, 2, 1, 0, 2, 0, 0, 0, 0, 0};
  for (int x = 0; x < 13; ++x) EXPECT_EQ(scene.world.cave().at(x, 0).frame, frames[x]) << x;
  // The given row has four such letters, its filling to 40 columns adds 27 granites, and the 19
  // filled rows add 760 more.
  EXPECT_EQ(scene.random->ranges.size(), 4u + 27u + 19u * 40u);  // one draw per # * +
  EXPECT_EQ(std::vector({int{state.HeroAlive}, state.EndCounter, state.Collected, state.StepIndex}),
            std::vector({1, 0, 0, 0}));
  EXPECT_EQ(state.LavaActive, 1);
  EXPECT_EQ(scene.host.TakeSounds(), "-10 -12");
}

// The game reads the numbers as the editor does: a sign is part of the number, and no range is
// checked.
TEST(LoadLevel, SignedNumbersAreReadAsTheyStand) {
  Scene scene;
  scene.world.SetLevelLines(LevelBlock({"#0#"}, "TIME=-05 COST=-5 COSTADD=+7 JUVCVOT=-1 "), "t.lv1");
  ASSERT_FALSE(scene.world.LoadTestLevel());
  const WorldState& state = scene.world.state();
  EXPECT_EQ(std::vector({state.TimeLeft, state.Cost, state.CostAdd, state.Required}),
            std::vector({-5, -5, 7, -1}));
}

TEST(LoadLevel, UnknownLettersKeepWhatThePreviousLevelLeftAndLavaDoesNotCarryOver) {
  Scene scene;
  scene.world.SetLevelLines(LevelSetOf({LevelBlock({"#0+G"}), LevelBlock({"#0??"})}), "set.lvl");
  WorldState& state = scene.world.state();
  state.LevelNumber = 1;
  ASSERT_FALSE(scene.world.LoadLevel(1));
  state.LevelNumber = 2;
  // The two unknown letters leave the diamond and the lava of level 1 in their cells. LavaActive
  // is still 0 afterwards, because this level's text has no lava letter.
  ASSERT_FALSE(scene.world.LoadLevel(2));
  EXPECT_EQ(scene.world.cave().at(2, 0).kind, Diamond);
  EXPECT_EQ(scene.world.cave().at(3, 0).kind, Lava);
  EXPECT_EQ(state.LavaActive, 0);
}

TEST(LoadLevel, DemoLinesFillTheDemoInputOnlyWhenTheSetHasThem) {
  LineList set = LevelSetOf(std::vector<LineList>(kLevelsPerSet, LevelBlock({"#0#"})));
  Scene plain;
  // These codes mark the old contents, so the checks can tell a kept byte from a replaced one.
  plain.world.demoInput().Fill(std::string(5, static_cast<char>(131)));
  plain.world.SetLevelLines(set, "set.lvl");
  plain.world.state().LevelNumber = 2;
  ASSERT_FALSE(plain.world.LoadLevel(2));
  EXPECT_EQ(plain.world.demoInput().CodeAt(4), 131);

  // Demo lines follow the last level block, one per level in level order: this one is for level 1,
  // the next for level 2.
  set.push_back(std::string(3, static_cast<char>(129)));
  set.push_back(std::string(3500, static_cast<char>(135)));
  Scene demo;
  demo.world.demoInput().Fill(std::string(5, static_cast<char>(131)));
  demo.world.SetLevelLines(set, "set.lvl");
  demo.world.state().LevelNumber = 1;
  ASSERT_FALSE(demo.world.LoadLevel(1));
  EXPECT_EQ(demo.world.demoInput().CodeAt(2), 129);
  EXPECT_EQ(demo.world.demoInput().CodeAt(3), 131);  // behind a short line the old bytes stay
  demo.world.state().LevelNumber = 2;
  ASSERT_FALSE(demo.world.LoadLevel(2));
  EXPECT_EQ(demo.world.demoInput().CodeAt(2999), 135);
  // Of the 3500 codes only the first 3000 are taken, and reading behind them gives 0.
  EXPECT_EQ(demo.world.demoInput().CodeAt(3000), 0);
}

TEST(LoadLevel, TheTestLevelIsLevelZeroAndKeepsTheStepIndex) {
  Scene scene;
  scene.host.SetTestRun(true);
  scene.world.SetLevelLines(LevelBlock({"#0#"}), "~.lv1");
  WorldState& state = scene.world.state();
  state.LevelNumber = 1;
  // An ordinary load sets the index back to 0; a test level must leave it as it is.
  state.StepIndex = 42;
  ASSERT_FALSE(scene.world.LoadLevel(1));  // a test run always loads its single level
  EXPECT_EQ(state.LevelNumber, 0);
  EXPECT_EQ(state.StepIndex, 42);
  EXPECT_EQ(state.LevelName, "");
}

TEST(LoadLevel, MalformedLevelsAreReportedAndLeaveTheWorldUnchanged) {
  LineList shortSet = LevelSetOf(std::vector<LineList>(13, LevelBlock({"#0#"})));
  shortSet.resize(300);
  LineList shortRow = LevelBlock({"#0#"});
  shortRow[7] = "####";
  LineList letters = LevelBlock({"#0#"}, "TIME=1x0 COST=01 COSTADD=01 JUVCVOT=99 ");
  // The line breaks off inside the name COSTADD, so that field is reported as missing and not as a
  // bad number.
  LineList cut = LevelBlock({"#0#"}, "TIME=100 COST=01 COSTA");

  struct Case {
    LineList lines;
    int level;
    std::string message;
  };
  const Case cases[] = {
      {shortSet, 14, "bad.lvl: level 14 needs 308 lines, there are 300"},
      {shortRow, 1, "bad.lvl, line 8: row 5 has 4 characters, 40 expected"},
      {letters, 1, "bad.lvl, line 2, field TIME: '1x0' is not a decimal number"},
      {cut, 1, "bad.lvl, line 2, field COSTADD: missing number"},
  };
  for (const Case& c : cases) {
    Scene scene;
    scene.world.SetLevelLines(c.lines, "bad.lvl");
    scene.world.state().LevelNumber = c.level;
    // A copy of the whole cave, so that a load which fails halfway and has already written some
    // cells is noticed.
    const world::Cave before = scene.world.cave();
    const std::optional<Error> error = scene.world.LoadLevel(c.level);
    ASSERT_TRUE(error) << c.message;
    EXPECT_EQ(error->message, c.message);
    EXPECT_TRUE(scene.world.cave() == before);
    EXPECT_EQ(scene.world.state().HeroAlive, 0);
  }

  Scene thirteen;
  thirteen.world.SetLevelLines(shortSet, "bad.lvl");
  thirteen.world.state().LevelNumber = 13;
  EXPECT_FALSE(thirteen.world.LoadLevel(13));
}

// Any letters anywhere, border included, with any input: the rules stay inside the cave and the
// ring around it still reads as granite afterwards.
TEST(LoadLevel, LevelsWithoutABorderPlaySafely) {
  const std::string letters = " .#o*+FBGOE0";
  // Fixed seeds, here and in each round's world, make a failing round repeat exactly.
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    Rows rows;
    for (int y = 0; y < kCaveHeight; ++y) {
      std::string row;
      // The hero's letter can come up many times or not at all, and lava, creatures and exits may
      // lie right on the edge.
      for (int x = 0; x < kCaveWidth; ++x) row += letters[random() % letters.size()];
      rows.push_back(row);
    }
    RecordingHost host;
    host.SetRecording(false);
    host.SetTestRun(true);
    World world(host, std::make_unique<Mt19937Random>(static_cast<std::uint32_t>(round)));
    world.SetLevelLines(LevelBlock(rows, "TIME=030 COST=01 COSTADD=02 JUVCVOT=03 "), "random");
    ASSERT_FALSE(world.LoadTestLevel());
    for (int step = 0; step < 400; ++step) {
      KeyStates keys;
      // The keys are drawn independently, so opposite directions can be held in the same step.
      keys.up = random() % 4 == 0;
      keys.down = random() % 4 == 0;
      keys.left = random() % 4 == 0;
      keys.right = random() % 4 == 0;
      keys.grab = random() % 3 == 0;
      keys.tab = random() % 200 == 0;
      world.ReadInput(keys);
      world.WorldUpdate();
      world.ExitTimeBonus();
      world.ExtraLifeCheck();
    }
    // This loop reads the two rows above and below the cave, corners included; the next one reads
    // the two columns on either side.
    for (int i = -Cave::kMargin; i < kCaveWidth + Cave::kMargin; ++i) {
      for (const int y : {-2, -1, kCaveHeight, kCaveHeight + 1})
        ASSERT_EQ(world.cave().kind(i, y), Granite);
    }
    for (int j = 0; j < kCaveHeight; ++j) {
      for (const int x : {-2, -1, kCaveWidth, kCaveWidth + 1})
        ASSERT_EQ(world.cave().kind(x, j), Granite);
    }
  }
}

}  // namespace
}  // namespace quarrion::world::test
