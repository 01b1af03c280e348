// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenario.h"

namespace quarrion::world::test {
namespace {

using Ranges = std::vector<std::pair<int, int>>;

// Neither cell has a hole or sand beside it, so no growth is drawn and the two draws serve only as
// diamond frames.
TEST(Lava, WalledInLavaTurnsIntoDiamondsInTheFirstStep) {
  Scene scene;
  scene.Place({"####", "#GG#", "####"});
  scene.draws = {3, 1};  // frames, in scan order: right cell first
  scene.Step();
  EXPECT_EQ(Show(scene.Cave()), Show({"####", "#++#", "####"}));
  EXPECT_EQ(scene.world.cave().at(2, 1).frame, 3);
  EXPECT_EQ(scene.world.cave().at(1, 1).frame, 1);
  EXPECT_EQ(scene.world.state().LavaActive, 0);
  EXPECT_EQ(scene.host.TakeSounds(), "~10");
}

TEST(Lava, GrowsOnADrawOfOneInTheDrawnDirectionAndStartsTheBubblingOnce) {
  Scene scene;
  scene.Place({"#####", "#G. #", "#####"});
  scene.draws = {1, 0,  // grow, to the right into the sand
                 0};    // the new lava has room but does not grow; the old one has none
  scene.Step();
  EXPECT_EQ(Show(scene.Cave()), Show({"#####", "#GG #", "#####"}));
  EXPECT_EQ(scene.world.state().LavaGrown, 1);
  EXPECT_EQ(scene.world.cave().at(2, 1).frame, 1);  // new lava animates in its first pass
  scene.Step();
  EXPECT_EQ(scene.host.TakeSounds(), "+10");
  // The first two ranges are the old lava's chance and direction. The third comes from the second
  // step, where only the new cell has room; its 0 means no growth, so no direction is drawn.
  EXPECT_EQ(scene.random->ranges, (Ranges{{0, 9}, {0, 3}, {0, 9}}));
}

TEST(Lava, GrowsFasterOnceMoreThanSeventyCellsHaveGrownAndNeverIntoOtherKinds) {
  Scene scene;
  scene.Place({"#####", "#*G.#", "#####"});
  // Above 70 grown cells the chance is drawn from 0 to 4 instead of 0 to 9, so a 1 comes up twice
  // as often. The sand on the right gives the lava room to try at all, but a blocked direction is
  // not drawn again.
  scene.world.state().LavaGrown = 71;
  scene.draws = {1, 1};  // grow, to the left: a stone, so nothing happens
  scene.Step();
  EXPECT_EQ(Show(scene.Cave()), Show({"#####", "#*G.#", "#####"}));
  EXPECT_EQ(scene.random->ranges, (Ranges{{0, 4}, {0, 3}}));
}

TEST(Lava, TheHundredFiftiethGrownCellTurnsAllLavaIntoStones) {
  Scene scene;
  scene.Place({"#####", "#G  #", "#####"});
  // One more cell makes 150. The growth into the hole still happens first, which is why two stones
  // appear and the bubbling starts and stops within one step.
  scene.world.state().LavaGrown = 149;
  scene.draws = {1, 0, 2, 0};
  scene.Step();
  EXPECT_EQ(Show(scene.Cave()), Show({"#####", "#** #", "#####"}));
  EXPECT_EQ(scene.world.state().LavaActive, 0);
  EXPECT_EQ(scene.host.TakeSounds(), "+10 ~10");
}

// The wall swaps the kinds: a stone comes out as a diamond and a diamond as a stone. Sound 5
// starts only when a dormant run wakes, so the rows that place an active wall stay silent.
const Scenario kMagicWallCases[] = {
    {"a stone falling on a dormant run wakes all of it and comes out below as a diamond",
     {"#######", "###v###", "##OOO##", "##   ##", "##   ##", "#######"},
     "..",
     {"#######", "### ###", "##MMM##", "## + ##", "##   ##", "#######"},
     "+5"},
    {"a held object is lost when the cell below is occupied",
     {"#######", "###v###", "#oOOO##", "##...##", "#######"},
     "..",
     {"#######", "### ###", "#oMMM##", "##...##", "#######"},
     "+5"},
    {"the second of two stones falling one behind the other is lost",
     {"#####", "##v##", "##v##", "##O##", "## ##", "## ##", "#####"},
     "...",
     {"#####", "## ##", "## ##", "##M##", "## ##", "##V##", "#####"},
     "+5 6"},
    {"a falling diamond comes out as a stone, and an active wall wakes nothing",
     {"#####", "##V##", "##M##", "## ##", "#####"},
     "..",
     {"#####", "## ##", "##M##", "##*##", "#####"},
     "-"},
    {"a resting stone on an active magic wall stays there",
     {"#####", "##*##", "##M##", "## ##", "#####"},
     ".",
     {"#####", "##*##", "##M##", "## ##", "#####"},
     "-"},
};

TEST(MagicWall, Scenarios) {
  for (const Scenario& scenario : kMagicWallCases) RunScenario(scenario);
}

TEST(MagicWall, BecomesAWall195StepsAfterWakingAndTheHumStops) {
  Scene scene;
  scene.Place({"#####", "##v##", "#oOO#", "#...#", "#####"});
  scene.Step();
  // The stone falls on the left cell only, but the whole run wakes in the same step and gets the
  // same life.
  EXPECT_EQ(scene.world.cave().at(2, 2).life, 199);
  EXPECT_EQ(scene.world.cave().at(3, 2).life, 199);
  EXPECT_EQ(scene.world.cave().at(1, 2).kind, Wall);  // only the run of dormant magic wall wakes
  // The first step woke the wall, so these 194 leave it active for the last time; the next one is
  // the 195th after waking. The sand below keeps the stone from coming out.
  for (int step = 0; step < 194; ++step) scene.Step();
  EXPECT_EQ(Show(scene.Cave()), Show({"#####", "## ##", "#oMM#", "#...#", "#####"}));
  scene.host.TakeSounds();
  scene.Step();
  EXPECT_EQ(Show(scene.Cave()), Show({"#####", "## ##", "#ooo#", "#...#", "#####"}));
  EXPECT_EQ(scene.host.TakeSounds(), "~5 ~5");
}

}  // namespace
}  // namespace quarrion::world::test
