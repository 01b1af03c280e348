// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "level_text.h"

namespace quarrion::world::test {
namespace {

using Events = std::vector<std::string>;

// A world playing level 1 of a set of two, as a game does.
struct Game : Scene {
  // Both levels get the same parameters. The load must succeed before a test starts, and its
  // sounds are dropped so that each test sees only its own.
  explicit Game(const std::string& parameters = kParameters, int lives = 3) {
    const LineList one = LevelBlock({"#####", "#0 E#", "#####"}, parameters);
    world.SetLevelLines(LevelSetOf({one, LevelBlock({"####", "#0E#"}, parameters)}), "set.lvl");
    world.state().Lives = lives;
    world.state().LevelNumber = 1;
    EXPECT_FALSE(world.LoadLevel(1));
    // Limits the compared part of the cave to the given letters, without the granite filled in
    // around them.
    width = 5;
    height = 3;
    host.TakeSounds();
  }
};

TEST(Outcome, ADeathCostsALifeTenStepsLaterAndReloadsTheLevelBehindTheWipe) {
  Game game;
  // Tab kills the hero before the first step. Each of the ten steps then raises EndCounter by one,
  // and the eleventh finds it at 10 and takes the life.
  game.world.ReadInput({.tab = true});
  for (int step = 1; step <= 10; ++step) {
    ASSERT_EQ(game.Step(), Outcome::None) << step;
    EXPECT_EQ(game.world.state().EndCounter, step);
  }
  EXPECT_EQ(game.Step(), Outcome::Died);
  EXPECT_EQ(game.host.events(), (Events{"LineWipe", "ShowLevelIntro"}));
  const WorldState& state = game.world.state();
  EXPECT_EQ(state.Lives, 2);
  EXPECT_EQ(state.HeroAlive, 1);
  EXPECT_EQ(state.EndCounter, 0);
  EXPECT_EQ(Show(game.Cave()), Show({"#####", "#0 E#", "#####"}));
  const std::string sounds = game.host.TakeSounds();
  // Only the start is compared, because the sounds of the steps and of the reload follow in the
  // same string.
  EXPECT_EQ(sounds.substr(0, 5), "11 14");
  EXPECT_NE(sounds.find("stopall"), std::string::npos);
}

TEST(Outcome, TheLastLifeLostCallsGameOverBeforeTheWipe) {
  Game game(kParameters, 1);
  game.world.ReadInput({.tab = true});
  // Ten steps of counting and the one that takes the life. The level is loaded again even though
  // no life is left.
  game.Steps(std::string(11, '.'));
  EXPECT_EQ(game.host.events(), (Events{"GameOver", "LineWipe", "ShowLevelIntro"}));
  EXPECT_EQ(game.world.state().Lives, 0);
}

TEST(Outcome, TimeRunsOutWithWarningsFromNineToOneAndCostsALifeWithoutTheWipe) {
  Game game("TIME=012 COST=01 COSTADD=01 JUVCVOT=99 ");
  int steps = 0;
  Outcome outcome = Outcome::None;
  // The limit of 500 makes a timeout that never comes fail the test instead of hanging it.
  while (outcome == Outcome::None && steps < 500) {
    outcome = game.Step();
    ++steps;
  }
  EXPECT_EQ(outcome, Outcome::Timeout);
  // Ten steps use up one unit of time, so 12 units last 120 steps.
  EXPECT_EQ(steps, 121);  // the step after the one whose countdown reached 0
  EXPECT_EQ(game.host.TakeSounds(), "3 3 3 3 3 3 3 3 3 stopall");
  EXPECT_EQ(game.host.events(), (Events{"ShowLevelIntro"}));
  EXPECT_EQ(game.world.state().Lives, 2);
  EXPECT_EQ(game.world.state().TimeLeft, 12);  // reloaded
}

TEST(Outcome, NoTimeWarningWhileTheHeroIsDead) {
  Game game("TIME=005 COST=01 COSTADD=01 JUVCVOT=99 ");
  game.world.ReadInput({.tab = true});
  // Removes the sounds of the explosion, so that only a time warning could still be heard.
  game.host.TakeSounds();
  game.Steps(std::string(10, '.'));
  EXPECT_EQ(game.host.TakeSounds(), "-");  // TimeLeft fell to 4 in the tenth step, silently
}

TEST(Outcome, TheExitWithTheTimeUsedUpLoadsTheNextLevelWithItsMusic) {
  Game game("TIME=002 COST=01 COSTADD=01 JUVCVOT=00 ");
  // No diamonds are required, so the exit opens in time for the second move, which walks into it.
  game.Steps("RR");
  WorldState& state = game.world.state();
  ASSERT_EQ(state.EndCounter, 20);
  // Each call uses up one of the two time units left. Only with EndCounter at 20 and TimeLeft at 0
  // does the next step finish the level.
  game.world.ExitTimeBonus();
  game.world.ExitTimeBonus();
  EXPECT_EQ(state.Score, 2);
  EXPECT_EQ(game.Step(), Outcome::Finished);
  EXPECT_EQ(state.LevelNumber, 2);
  EXPECT_EQ(game.host.events(), (Events{"PlayLevelMusic 2", "ShowLevelIntro"}));
  EXPECT_EQ(state.HeroX, 1);
  EXPECT_EQ(state.HeroAlive, 1);
}

TEST(Outcome, AfterTheLastLevelTheScoreIsRanked) {
  Game game;
  WorldState& state = game.world.state();
  // Sets by hand the state that leaving level 20 with the time used up would give, so LevelOutcome
  // can be called without playing.
  state.LevelNumber = 20;
  state.HeroAlive = 0;
  state.EndCounter = 20;
  state.TimeLeft = 0;
  EXPECT_EQ(game.world.LevelOutcome(), Outcome::Finished);
  EXPECT_EQ(state.LevelNumber, 21);
  EXPECT_EQ(game.host.events(), (Events{"RankScore", "PlayLevelMusic 21", "ShowLevelIntro"}));
}

TEST(Outcome, AFinishedTestLevelIsPlayedAgainAsLevelZero) {
  Scene scene;
  scene.host.SetTestRun(true);
  scene.world.SetLevelLines(LevelBlock({"####", "#0e#"}), "~.lv1");
  ASSERT_FALSE(scene.world.LoadTestLevel());
  WorldState& state = scene.world.state();
  state.HeroAlive = 0;
  state.EndCounter = 20;
  state.TimeLeft = 0;
  EXPECT_EQ(scene.world.LevelOutcome(), Outcome::Finished);
  EXPECT_EQ(state.LevelNumber, 0);
  // The time is back at 100 from the parameter line, which shows that the level was loaded again.
  EXPECT_EQ(state.TimeLeft, 100);
  EXPECT_EQ(scene.host.events(), (Events{"PlayLevelMusic 0", "ShowLevelIntro"}));
}

TEST(Outcome, StoppingAtTheOutcomeTakesTheLifeButLoadsNothing) {
  Game game("TIME=001 COST=01 COSTADD=01 JUVCVOT=99 ", 1);
  game.world.SetStopAtOutcome(true);
  // One unit of time is ten steps, so these bring TimeLeft to 0 and the step below meets the
  // timeout.
  game.Steps(std::string(10, '.'));
  game.world.cave().at(2, 1).kind = Sand;  // would be undone by a reload
  EXPECT_EQ(game.Step(), Outcome::Timeout);
  EXPECT_EQ(game.world.state().Lives, 0);
  EXPECT_EQ(game.world.state().TimeTick, 0);  // the countdown after the check did not run
  EXPECT_EQ(game.world.cave().at(2, 1).kind, Sand);
  EXPECT_EQ(game.host.events(), (Events{"GameOver"}));
}

TEST(ExtraLife, FiveHundredPointsGiveALifeAndMakeTheHolesFlash) {
  Scene scene;
  scene.Place({"#####", "#0+ #", "#####"});
  WorldState& state = scene.world.state();
  // The diamond brings the points to 510; the check takes 500 for the life and keeps 10.
  state.LifePoints = 490;
  state.Cost = 20;
  state.Lives = 3;
  scene.Step('R');
  scene.world.ExtraLifeCheck();
  EXPECT_EQ(state.Lives, 4);
  EXPECT_EQ(state.LifePoints, 10);
  // The flash starts at frame 9 in the hole and counts down by one per step.
  EXPECT_EQ(scene.world.cave().at(3, 1).frame, 9);
  EXPECT_EQ(scene.world.cave().at(0, 0).frame, 0);  // the border is not flashed
  scene.Step();
  EXPECT_EQ(scene.world.cave().at(3, 1).frame, 8);

  state.LifePoints = 1200;  // one life per check
  scene.world.ExtraLifeCheck();
  EXPECT_EQ(state.Lives, 5);
  EXPECT_EQ(state.LifePoints, 700);
}

}  // namespace
}  // namespace quarrion::world::test
