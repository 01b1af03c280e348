// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenario.h"

namespace quarrion::world::test {
namespace {

// Checks how stones and diamonds fall, land, roll and crush, how long a blast burns and which
// frame sand takes. The table compares whole caves and their sounds through RunScenario. The tests
// after it step a Scene and read cells directly, since frames, life and slides are mostly absent
// from the letters. Several expected values depend on the order in which a world step scans the
// cave.
void HeroDead(WorldState& state) { state.HeroAlive = 0; }

// Sounds are listed in the order they are made, over all the moves of a case. In the second case
// the lower stone falls from row 2 to row 4, while the upper one lands in row 1 on the first step
// (2) and starts to fall again on the second (6), ending in row 2.
const Scenario kFallingCases[] = {
    {"a stone starts to fall, falls on silently and lands",
     {"#####", "# * #", "#   #", "#   #", "#####"},
     "...",
     {"#####", "#   #", "#   #", "# * #", "#####"},
     "6 2"},
    {"the upper of two falling stones lands on the cell the lower one left, then falls again",
     {"###", "#v#", "#v#", "# #", "# #", "###"},
     "..",
     {"###", "# #", "#v#", "# #", "#v#", "###"},
     "2 6"},
    {"a stone resting on the hero does nothing to him",
     {"#####", "# * #", "# 0 #", "#####"},
     "..",
     {"#####", "# * #", "# 0 #", "#####"},
     "-"},
    {"a falling stone crushes the hero in a hole explosion",
     {"#####", "# v #", "# 0 #", "#   #", "#####"},
     ".",
     {"#####", "#xxx#", "#xxx#", "#xxx#", "#####"},
     "11 14"},
    {"a stone falling onto the cell the hero just left explodes there and kills him beside it",
     {"#####", "# v #", "# 0 #", "#####"},
     "L",
     {"#####", "#xxx#", "#xxx#", "#####"},
     "11 14"},
    {"a heap of hole that moved under a falling stone in this step is still crushed",
     {"#####", "##v##", "## ##", "##B##", "#####"},
     ".",
     {"#####", "##x##", "##x##", "##x##", "#####"},
     "14"},
    {"with the hero dead a falling stone lands on a heap of hole",
     {"#####", "# v #", "# B #", "#####"},
     ".",
     {"#####", "# * #", "# ) #", "#####"},
     "2",
     HeroDead},
    {"with the hero dead a falling stone still blows a heap of diamond into diamonds",
     {"#####", "# v #", "# F #", "#####"},
     ".",
     {"#####", "#XXX#", "#XXX#", "#####"},
     "4",
     HeroDead},
    {"a falling diamond onto the hero kills him too",
     {"#####", "# V #", "# 0 #", "#####"},
     ".",
     {"#####", "#xxx#", "#xxx#", "#####"},
     "11 14"},
    {"a falling diamond lands with its own sound",
     {"###", "#V#", "###"},
     ".",
     {"###", "#+#", "###"},
     "9"},
    {"a stone on a wall rolls left when both sides are free",
     {"#######", "#  *  #", "#  o  #", "#######"},
     ".",
     {"#######", "# *   #", "#  o  #", "#######"},
     "-"},
    {"a stone on a stone rolls right when the left is blocked",
     {"#######", "# .*  #", "#  *  #", "#######"},
     ".",
     {"#######", "# . * #", "#  *  #", "#######"},
     "-"},
    {"a stone needs the cell below its side free too",
     {"#######", "#  *  #", "# .o. #", "#######"},
     ".",
     {"#######", "#  *  #", "# .o. #", "#######"},
     "-"},
    {"a stone does not roll off sand or granite",
     {"#######", "#  *  #", "#  .  #", "#######"},
     ".",
     {"#######", "#  *  #", "#  .  #", "#######"},
     "-"},
    {"a diamond does not roll off a wall",
     {"#######", "#  +  #", "#  o  #", "#######"},
     ".",
     {"#######", "#  +  #", "#  o  #", "#######"},
     "-"},
    {"a diamond rolls off a diamond",
     {"#######", "#  +  #", "#  +  #", "#######"},
     ".",
     {"#######", "# +   #", "#  +  #", "#######"},
     "-"},
    {"an explosion leaves granite standing and destroys the exit and lava",
     {"#####", "# v #", "#G0E#", "#####"},
     ".",
     {"#####", "#xxx#", "#xxx#", "#####"},
     "11 14 +10"},  // the lava had room before the blast
};

TEST(FallingObjects, Scenarios) {
  for (const Scenario& scenario : kFallingCases) RunScenario(scenario);
}

TEST(FallingObjects, MovesCarryTheFrameOnAndSetTheSlide) {
  Scene scene;
  scene.Place({"#####", "# * #", "#   #", "#   #", "#####"});
  scene.world.cave().at(2, 1).frame = 3;
  scene.Step();
  // This refers to the cave cell, not to the stone, so after the next step it would show the hole
  // left behind.
  const Cell& falling = scene.world.cave().at(2, 2);
  EXPECT_EQ(falling.kind, StoneFalling);
  EXPECT_EQ(falling.frame, 0);  // 3 turns over to 0
  EXPECT_EQ(falling.dy, -32);
  scene.world.cave().at(2, 2).life = 7;  // a whole-cell copy carries every field
  scene.Step();
  EXPECT_EQ(scene.world.cave().at(2, 3), (Cell{StoneFalling, 1, 7, 0, -32}));
  // The cell left behind becomes a hole with frame 0 but keeps its life and the slide of the step
  // before.
  EXPECT_EQ(scene.world.cave().at(2, 2), (Cell{Hole, 0, 7, 0, -32}));
}

TEST(FallingObjects, ADiamondStartsToFallWithFrameOneAndSparklesOnInTheSamePass) {
  Scene scene;
  scene.Place({"###", "#+#", "# #", "# #", "###"});
  // Differs from the expected result, which shows that the old frame is dropped: the fall sets 1
  // and the same pass moves it on to 2.
  scene.world.cave().at(1, 1).frame = 3;
  scene.Step();
  EXPECT_EQ(scene.world.cave().at(1, 2).kind, DiamondFalling);
  EXPECT_EQ(scene.world.cave().at(1, 2).frame, 2);
}

// A creature's blast reaches cells the scan has still to visit (its left and the row above) in
// the same step, so those burn for three steps and the other five for four.
TEST(FallingObjects, BlastCellsAheadOfTheScanBurnOneStepShorter) {
  Scene scene;
  scene.Place({"#####", "#   #", "# F0#", "#   #", "#####"});
  scene.Step();
  EXPECT_EQ(scene.host.TakeSounds(), "11 4");
  // One digit per cell of the 3 by 3 blast, rows top to bottom, with '-' for a cell that is not
  // burning.
  auto frames = [&] {
    std::string text;
    for (int y = 1; y <= 3; ++y) {
      for (int x = 1; x <= 3; ++x) {
        const Cell& cell = scene.world.cave().at(x, y);
        text += cell.kind == BlastDiamond ? static_cast<char>('0' + cell.frame) : '-';
      }
      text += '/';
    }
    return text;
  };
  // The scan has already passed row 3 and (3, 2) when the heap at (2, 2) explodes, so these and
  // the centre stay at 0. It reaches (1, 2) and row 1 later in the same step and moves them on to
  // 1.
  EXPECT_EQ(frames(), "111/100/000/");
  scene.Steps("..");
  EXPECT_EQ(frames(), "333/322/222/");
  scene.Step();
  // Frame 3 is the last: the four cells that were one ahead have burnt out, and the other five
  // reach 3 only now.
  EXPECT_EQ(frames(), "---/-33/333/");
  scene.Step();
  EXPECT_EQ(frames(), "---/---/---/");
  // A '-' does not tell what a cell became, so the cave itself is compared to show that diamonds
  // are left.
  EXPECT_EQ(Show(scene.Cave()), Show({"#####", "#+++#", "#+++#", "#+++#", "#####"}));
}

TEST(SandShape, FramesFollowTheSidesThatAreNotSand) {
  Scene scene;
  scene.Place({"#######", "#...#.#", "#...#.#", "#...#.#", "#######", "#...#.#", "#######"});
  // Place gives every cell frame 0, so one world step must run before the sand has its shapes.
  scene.Step();
  auto frame = [&](int x, int y) { return scene.world.cave().at(x, y).frame; };
  // A 3 by 3 block: corners and edges; the middle, all sand around, keeps frame 0.
  EXPECT_EQ((std::vector{frame(1, 1), frame(2, 1), frame(3, 1)}), (std::vector{1, 0, 2}));
  // One open side is not enough for a shape of its own, so the edge cells keep 0 like the middle.
  EXPECT_EQ((std::vector{frame(1, 2), frame(2, 2), frame(3, 2)}), (std::vector{0, 0, 0}));
  // Corners count clockwise from the top left: 1, 2, then 3 at the bottom right and 4 at the
  // bottom left.
  EXPECT_EQ((std::vector{frame(1, 3), frame(2, 3), frame(3, 3)}), (std::vector{4, 0, 3}));
  // A column of three, a row of three and a lone cell.
  EXPECT_EQ((std::vector{frame(5, 1), frame(5, 2), frame(5, 3)}), (std::vector{6, 0, 8}));
  // Ends with sand on one side only count clockwise from the left end: 5 left, 6 top, 7 right, 8
  // bottom. The middle cells, open on two opposite sides, stay 0.
  EXPECT_EQ((std::vector{frame(1, 5), frame(2, 5), frame(3, 5)}), (std::vector{5, 0, 7}));
  EXPECT_EQ(frame(5, 5), 9);
}

}  // namespace
}  // namespace quarrion::world::test
