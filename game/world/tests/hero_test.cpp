// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenario.h"

namespace quarrion::world::test {
namespace {

// Checks what a few world steps do to the hero and the cave, and how keys or demo codes become the
// direction and grab flag. RunScenario plays the table rows: it places a cave, applies the row's
// setup, sends one move letter per step and compares cave and sounds. The other tests drive a
// Scene directly, because they look at counters, frames and offsets. With Required at 0 no
// diamonds are missing, so a closed exit opens in the next step.
void ExitOpenable(WorldState& state) { state.Required = 0; }

// A capital letter walks, a small one grabs or pushes without leaving the cell, and a dot is a
// step without keys. The sound string "-" means silence. In the lava row the sand beside the lava
// gives it room, so it does not turn into diamonds.
const Scenario kHeroCases[] = {
    {"walking into a hole moves",
     {"#####", "#0  #", "#####"},
     "R",
     {"#####", "# 0 #", "#####"},
     "-"},
    {"walking into sand digs it",
     {"#####", "#0. #", "#####"},
     "R",
     {"#####", "# 0 #", "#####"},
     "1"},
    {"walking into a diamond collects it",
     {"###", "#+#", "#0#", "###"},
     "U",
     {"###", "#0#", "# #", "###"},
     "7"},
    {"walking into a stone does nothing",
     {"#####", "#0* #", "#####"},
     "R",
     {"#####", "#0* #", "#####"},
     "-"},
    {"walking into a closed exit does nothing",
     {"####", "#0E#", "####"},
     "R",
     {"####", "#0E#", "####"},
     "-"},
    {"walking into an open exit leaves the cave",
     {"####", "#0e#", "####"},
     "R",
     {"####", "# 0#", "####"},
     "-"},
    {"walking into lava or a wall does nothing",
     {"#####", "#.G.#", "#o0.#", "#####"},
     "LU",
     {"#####", "#.G.#", "#o0.#", "#####"},
     "+10"},
    {"walking into a creature does nothing",
     {"####", "#0F#", "####"},
     "R",
     {"####", "#0[#", "####"},
     "-"},
    {"the exit opens once enough diamonds are collected",
     {"####", "#0E#", "####"},
     ".",
     {"####", "#0e#", "####"},
     "8",
     ExitOpenable},
    {"grabbing sand digs it from beside",
     {"#####", "#0. #", "#####"},
     "r",
     {"#####", "#0  #", "#####"},
     "1"},
    {"grabbing a diamond above collects it without moving",
     {"###", "#+#", "#0#", "###"},
     "u",
     {"###", "# #", "#0#", "###"},
     "7"},
    {"grabbing a stone above does nothing",
     {"###", "#*#", "#0#", "###"},
     "u",
     {"###", "#*#", "#0#", "###"},
     "-"},
    {"pushing a stone into a hole beyond it",
     {"######", "#0*  #", "######"},
     "r",
     {"######", "#0 * #", "######"},
     "6"},
    {"pushing a stone to the left",
     {"######", "# *0 #", "######"},
     "l",
     {"######", "#* 0 #", "######"},
     "6"},
    {"a push against anything but a hole is refused",
     {"######", "#0*. #", "######"},
     "r",
     {"######", "#0*. #", "######"},
     "13"},
    {"a push against the cave's edge is refused", {"##", "0*"}, "r", {"##", "0*"}, "13"},
    {"with the hero dead the keys move nothing",
     {"#####", "#0. #", "#####"},
     "R",
     {"#####", "#0. #", "#####"},
     "-",
     [](WorldState& s) {
       s.HeroAlive = 0;
       // 1 is early in the count that runs after a death, so this row's single step reaches no
       // outcome.
       s.EndCounter = 1;
     }},
};

TEST(Hero, Scenarios) {
  for (const Scenario& scenario : kHeroCases) RunScenario(scenario);
}

TEST(Hero, AMoveLeavesHeroVacatedForOneStepAndSlidesTheHero) {
  Scene scene;
  scene.Place({"#####", "# 0 #", "#####"});
  scene.world.state().MenuDirection = Left;
  // Runs only the hero's part of a step. The move goes from x 2 to x 1, and the positive dx points
  // back to the cell just left.
  scene.world.HeroStep();
  EXPECT_EQ(scene.world.cave().at(2, 1).kind, HeroVacated);
  EXPECT_EQ(scene.world.cave().at(1, 1).dx, 32);
  EXPECT_EQ(scene.world.state().HeroX, 1);
}

TEST(Hero, TheOpenExitEndsPlayAndTheTimeBonusCountsOneUnitPerFrame) {
  Scene scene;
  scene.Place({"####", "#0e#", "####"});
  WorldState& state = scene.world.state();
  state.TimeLeft = 3;
  scene.Step('R');
  EXPECT_EQ(state.HeroAlive, 0);
  EXPECT_EQ(state.EndCounter, 20);
  // Drops the sounds of the step itself. Of the four calls below, three turn one unit of TimeLeft
  // into a point and a sound 12; the fourth finds 0 and does nothing.
  scene.host.TakeSounds();
  for (int frame = 0; frame < 4; ++frame) scene.world.ExitTimeBonus();
  EXPECT_EQ(state.TimeLeft, 0);
  EXPECT_EQ(state.Score, 3);
  EXPECT_EQ(state.LifePoints, 3);
  EXPECT_EQ(scene.host.TakeSounds(), "12 12 12");
}

TEST(Hero, DiamondsBeyondTheRequirementScoreTheBonusValue) {
  Scene scene;
  scene.Place({"###############", "#0++++++++++++#", "###############"});
  WorldState& state = scene.world.state();
  state.Required = 10;
  state.Cost = 5;
  state.CostAdd = 20;
  scene.Steps(std::string(10, 'R'));
  // Ten diamonds at 5 make 50, and the tenth still leaves Cost alone. The eleventh is already paid
  // at CostAdd, so the last two give 50 + 20 + 20 = 90.
  EXPECT_EQ(state.Score, 50);
  EXPECT_EQ(state.Cost, 5);
  scene.Step('R');
  EXPECT_EQ(state.Cost, 20);
  scene.Step('R');
  EXPECT_EQ(state.Collected, 12);
  EXPECT_EQ(state.Score, 90);
  EXPECT_EQ(state.LifePoints, 90);
}

TEST(Hero, TheAnimationSwingsByTheDirectionHeld) {
  struct Case {
    char move;
    std::vector<int> frames;
  };
  // Frames climb from the start into the range of the direction: 4 to 7 without a key, 8 to 11 to
  // the right, while left turns at 4 and at 0. The walls keep the hero at (1, 1), where its frame
  // is read.
  const Case cases[] = {
      {'.', {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 5}},
      {'L', {1, 2, 3, 4, 3, 2, 1, 0, 1}},
      {'R', {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 9, 8, 9}},
  };
  for (const Case& c : cases) {
    Scene scene;
    scene.Place({"###", "#0#", "###"});
    std::vector<int> frames;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      scene.Step(c.move);
      frames.push_back(scene.world.cave().at(1, 1).frame);
    }
    EXPECT_EQ(frames, c.frames) << c.move;
  }
}

TEST(Input, DirectionKeysOverwriteInTheirOrderAndDemoCodesReplaceThem) {
  struct Case {
    KeyStates keys;
    int direction;
    int grab;
  };
  // Together the pairs fix the order left, right, up, down, in which a later key replaces an
  // earlier one.
  const Case cases[] = {
      {{.down = true, .left = true}, Down, 0},
      {{.up = true, .down = true}, Down, 0},
      {{.up = true, .right = true}, Up, 0},
      {{.left = true, .right = true, .grab = true}, Right, 1},
      {{}, NoDirection, 0},
  };
  for (const Case& c : cases) {
    Scene scene;
    const FrameCommands commands = scene.world.ReadInput(c.keys);
    EXPECT_EQ(scene.world.state().MenuDirection, c.direction);
    EXPECT_EQ(scene.world.state().Grab, c.grab);
    EXPECT_EQ(commands.clearPaused, c.direction != NoDirection || c.grab == 1);
  }

  Scene demo;
  demo.host.SetDemoMode(true);
  demo.world.demoInput().Fill(std::string{static_cast<char>(132), static_cast<char>(50)});
  demo.world.ReadInput({.left = true});
  EXPECT_EQ(demo.world.state().MenuDirection, Down);  // code 132: down with grab
  EXPECT_EQ(demo.world.state().Grab, 1);
  demo.world.state().StepIndex = 1;  // an invalid code leaves the keys
  demo.world.ReadInput({.left = true});
  EXPECT_EQ(demo.world.state().MenuDirection, Left);
  // Demo positions end at 2999, so here the keys count again.
  demo.world.state().StepIndex = 3000;
  demo.world.ReadInput({.up = true});
  EXPECT_EQ(demo.world.state().MenuDirection, Up);
}

TEST(Input, OneShotKeys) {
  Scene scene;
  scene.Place({"#####", "#   #", "# 0 #", "#   #", "#####"});
  // Tab acts inside ReadInput: no world step runs, yet the nine cells around the hero already
  // explode.
  const FrameCommands commands = scene.world.ReadInput(
      {.enter = true, .escape = true, .tab = true, .pause = true, .info = true});
  EXPECT_TRUE(commands.togglePaused);
  EXPECT_TRUE(commands.toggleStatus);
  EXPECT_EQ(scene.host.TakeSounds(), "3 11 14");
  EXPECT_EQ(scene.host.events(), (std::vector<std::string>{"EscapePressed"}));
  EXPECT_EQ(Show(scene.Cave()), Show({"#####", "#xxx#", "#xxx#", "#xxx#", "#####"}));
  EXPECT_EQ(scene.world.state().HeroAlive, 0);
}

}  // namespace
}  // namespace quarrion::world::test
