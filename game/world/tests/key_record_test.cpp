// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "level_text.h"

namespace quarrion::world::test {
namespace {

// Checks that world steps store one key code each in the row of the current level, at StepIndex,
// and that KeyFileLines gives one line per level. Loading a level restarts the index but does not
// clear the row: here 300 new codes cover the start of 500 old ones, and the last 200 survive.
TEST(KeyRecord, EachAttemptOverwritesItsLevelsRowFromTheStart) {
  Scene scene;
  scene.world.SetLevelLines(LevelSetOf({LevelBlock({"###", "#0#"}), LevelBlock({"###", "#0#"})}),
                            "set.lvl");
  WorldState& state = scene.world.state();
  state.LevelNumber = 2;
  ASSERT_FALSE(scene.world.LoadLevel(2));
  scene.Steps(std::string(500, 'R'));
  ASSERT_FALSE(scene.world.LoadLevel(2));
  scene.Steps(std::string(300, 'u'));

  const LineList lines = scene.world.KeyFileLines();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "none");
  EXPECT_EQ(lines[1],
            std::string(300, static_cast<char>(130)) + std::string(200, static_cast<char>(135)));
  EXPECT_EQ(lines[2], "none");
}

TEST(KeyRecord, ATestRunAndTheStepsAfterTheThreeThousandthRecordNothing) {
  Scene scene;
  scene.world.state().TimeLeft = 1000;
  scene.Steps(std::string(5, 'L'));  // LevelNumber 0
  EXPECT_EQ(scene.world.KeyFileLines(), LineList(20, "none"));

  scene.world.state().LevelNumber = 3;
  // Three steps start at 2998: two fill the last positions, and the third has no place left.
  scene.world.state().StepIndex = 2998;
  scene.Steps("DDD");
  EXPECT_EQ(scene.world.keyRecord().At(3, 2999), 131);
  EXPECT_EQ(scene.world.KeyFileLines()[2], "none");  // position 0 is still zero
}

TEST(KeyRecord, ADemoRecordsTheCodesItReplays) {
  Scene scene;
  scene.host.SetDemoMode(true);
  scene.world.state().LevelNumber = 1;
  scene.world.demoInput().Fill(std::string(2, static_cast<char>(133)));
  // The demo holds two codes, so the third step falls back to the up key, code 129.
  for (int step = 0; step < 3; ++step) {
    scene.world.ReadInput({.up = true});
    scene.world.WorldUpdate();
  }
  EXPECT_EQ(scene.world.KeyFileLines()[0],
            (std::string{static_cast<char>(133), static_cast<char>(133), static_cast<char>(129)}));
}

}  // namespace
}  // namespace quarrion::world::test
