// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenario.h"

namespace quarrion::world::test {
namespace {

// Checks how heaps of diamond and heaps of hole walk, turn and explode. The table gives small
// caves before and after some moves, with the sounds expected, and its cases go through
// RunScenario. The last test drives a Scene itself, because the letters do not show life or slide.
// Place sets HeroAlive to 1 even when no hero is drawn, so a case that needs him dead passes this
// function.
void HeroDead(WorldState& state) { state.HeroAlive = 0; }

// The cave after a step shows the new heading: a heap moves first and then turns if its side has
// opened. In the pillar case the heap goes up to row 2, up to row 1 where it turns right, along to
// column 2, then to column 3 where it turns down. Sounds are numbers from sound_numbers.h, so "4
// ~10" is the blast into diamonds and then a stop of the lava sound.
const Scenario kCreatureCases[] = {
    {"a heap of diamond heading up turns right where its right side opens",
     {"#####", "##  #", "##F##", "#####"},
     ".",
     {"#####", "##] #", "## ##", "#####"},
     "-"},
    {"a heap of diamond blocked above turns left in place",
     {"#####", "##F##", "#####"},
     ".",
     {"#####", "##[##", "#####"},
     "-"},
    {"sand stops a creature like a wall",
     {"#####", "##.##", "##F##", "#####"},
     ".",
     {"#####", "##.##", "##[##", "#####"},
     "-"},
    {"a heap of hole heading up turns left where its left side opens",
     {"#####", "#  ##", "##B##", "#####"},
     ".",
     {"#####", "# (##", "## ##", "#####"},
     "-"},
    {"a heap of hole blocked above turns right in place",
     {"#####", "##B##", "#####"},
     ".",
     {"#####", "##)##", "#####"},
     "-"},
    {"a heap of diamond heading left ignores the hero above it",
     {"#####", "# 0 #", "# [ #", "#####"},
     ".",
     {"#####", "# 0 #", "#F  #", "#####"},
     "-"},
    {"a heap of diamond heading left explodes at the hero below it",
     {"#####", "#   #", "# [ #", "# 0 #", "#####"},
     ".",
     {"#####", "#XXX#", "#XXX#", "#XXX#", "#####"},
     "11 4"},
    {"a heap of diamond heading up explodes at the hero above it",
     {"#####", "# 0 #", "# F #", "#####"},
     ".",
     {"#####", "#XXX#", "#XXX#", "#####"},
     "11 4"},
    {"a heap of hole heading right explodes at the hero above it",
     {"#####", "# 0 #", "# ) #", "#####"},
     ".",
     {"#####", "#xxx#", "#xxx#", "#####"},
     "11 14"},
    {"a heap of hole heading left explodes at the hero below it",
     {"#####", "#   #", "# ( #", "# 0 #", "#####"},
     ".",
     {"#####", "#xxx#", "#xxx#", "#xxx#", "#####"},
     "11 14"},
    {"a creature with lava on its right explodes",
     {"#####", "#FG##", "#####"},
     ".",
     {"#####", "#XX##", "#####"},
     "4 ~10"},
    {"a creature beside lava explodes even with the hero dead, over its new cell too",
     {"######", "#G]  #", "######"},
     ".",
     {"######", "#XXX #", "######"},
     "4 ~10",
     HeroDead},
    {"a heap of diamond caught in a heap of hole's blast leaves holes",
     {"######", "#    #", "#0BF #", "#    #", "######"},
     ".",
     {"######", "#xxx #", "#xxx #", "#xxx #", "######"},
     "11 14"},
    {"a heap of diamond walks round a pillar keeping it on its right",
     {"#####", "#   #", "# o #", "#F  #", "#####"},
     "....",
     {"#####", "#  f#", "# o #", "#   #", "#####"},
     "-"},
};

TEST(Creatures, Scenarios) {
  for (const Scenario& scenario : kCreatureCases) RunScenario(scenario);
}

TEST(Creatures, AMoveCarriesTheCellAnimatesItAndSlidesItByTheOldHeading) {
  Scene scene;
  scene.Place({"#####", "## ##", "##F##", "#####"});
  scene.world.cave().at(2, 2).frame = 5;
  // Not zero, so a cell copied by the move can be told from a newly made one.
  scene.world.cave().at(2, 2).life = 3;
  scene.Step();
  // Frame 5 has turned over to 0. The slide's sign is against the direction of travel: 32 after a
  // move up, -32 after a fall.
  EXPECT_EQ(scene.world.cave().at(2, 1), (Cell{HeapOfDiamondUp, 0, 3, 0, 32}));
  EXPECT_EQ(scene.world.cave().at(2, 2), (Cell{Hole, 0, 3, 0, 0}));
}

}  // namespace
}  // namespace quarrion::world::test
