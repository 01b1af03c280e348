// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/level_intro.h"

#include <gtest/gtest.h>

#include "game/shell/screens/wipes.h"
#include "screens_rig.h"

namespace quarrion::shell::test {
namespace {

// A rig whose title menu is off, so that only the screen under test draws.
struct Quiet : ScreensRig {
  // The rig's constructor starts the title timer. Left on, its ticks could add draws and flips to
  // the counts these tests compare.
  Quiet() { timer(kTitleTimer).SetEnabled(false); }
};

TEST(LevelIntro, ShowsTheHeadingAndTheLevelsFactsThenPausesThreeSeconds) {
  Quiet rig;
  world::WorldState& game = rig.world().state();
  game.Lives = 2;
  game.LevelNumber = 7;
  game.LevelName = "Cave";
  game.Required = 12;
  game.TimeLeft = 150;
  const std::int64_t start = rig.Now();
  ShowLevelIntro(rig);
  // "level 7" has seven characters, the space included, and the heading takes 100 ms for each. The
  // 3000 ms pause follows, 3700 ms in all.
  EXPECT_EQ(rig.Now() - start, 7 * 100 + 3000);
  EXPECT_EQ(rig.TakeCalls(), "stopall, clearloop 12, hidestatus");
  std::vector<int> lineStarts;  // the first glyph of each sprite-text line
  int lastY = -1;
  for (const platform::ImageDraw& draw : rig.fake.imageG.draws) {
    // The heading's glyphs lie at y 200, so the limit of 350 drops them. lastY follows each draw,
    // so a line counts once as long as its glyphs are drawn one after another.
    if (draw.dest.top != lastY && draw.dest.top >= 350) lineStarts.push_back(draw.index);
    lastY = draw.dest.top;
  }
  // Small and capital letters share the pictures from 122 on, so the lines start with 122 + 13 =
  // 135, 122 + 17 = 139 and 122 + 19 = 141.
  EXPECT_EQ(lineStarts, (std::vector<int>{122 + 'n' - 'a', 122 + 'R' - 'A', 122 + 'T' - 'A'}));
}

TEST(LevelIntro, WithNoLifeLeftTheGameOverPictureShrinksToTheMiddle) {
  Quiet rig;
  rig.world().state().Lives = 0;
  rig.world().state().LevelNumber = 3;
  ShowLevelIntro(rig);
  const std::vector<platform::ImageDraw>& draws = rig.fake.imageG.draws;
  // Each side moves by a fixed step, 5 across and 4 down: after 40 steps the left edge is at 200
  // and the top at 160. With the full-size picture that makes 41 draws.
  ASSERT_EQ(draws.size(), 41u);
  EXPECT_EQ(draws.front(), (platform::ImageDraw{172, {0, 0, 640, 480}, true}));
  EXPECT_EQ(draws[1].dest, (platform::Rect{5, 4, 635, 476}));
  EXPECT_EQ(draws.back(), (platform::ImageDraw{172, {200, 160, 440, 320}, true}));
  EXPECT_EQ(rig.fake.dxDraw.flips, 41);
}

TEST(LevelIntro, AfterTheLastLevelOnlyTheSoundsStop) {
  Quiet rig;
  rig.world().state().LevelNumber = 21;
  // Lives above zero keep this case apart from the game-over picture.
  rig.world().state().Lives = 2;
  const std::int64_t start = rig.Now();
  ShowLevelIntro(rig);
  EXPECT_EQ(rig.TakeCalls(), "stopall");
  EXPECT_EQ(rig.Now(), start);
  EXPECT_EQ(rig.fake.dxDraw.flips, 0);
}

TEST(Wipes, TheDiscGrowsInTwentyFourStepsAndTheLinesMeetInTheMiddle) {
  Quiet rig;
  std::vector<std::string>& log = rig.fake.dxDraw.canvas.log;
  CircleWipe(rig);
  std::vector<std::string> ellipses;
  for (const std::string& line : log) {
    if (line.rfind("ellipse", 0) == 0) ellipses.push_back(line);
  }
  ASSERT_EQ(ellipses.size(), 24u);
  EXPECT_EQ(ellipses.front(), "ellipse 320 320 320 320");
  EXPECT_EQ(ellipses[1], "ellipse 303 303 337 337");
  EXPECT_EQ(ellipses.back(), "ellipse -71 -71 711 711");
  EXPECT_EQ(rig.fake.dxDraw.flips, 25);  // each disc, then the cleared screen

  // `log` refers to the canvas's own log, so clearing it here removes the disc's entries before
  // the lines are counted.
  log.clear();
  LineWipe(rig);
  std::vector<std::string> lines;
  for (const std::string& line : log) {
    if (line.rfind("line", 0) == 0) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 121u * 4);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"line 0 0 640 0", "line 0 480 640 480", "line 0 1 640 1",
                                      "line 0 479 640 479"}));
  // In the last step, k = 120, the pairs have met and crossed by one row: 240 and 240, then 241
  // and 239.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"line 0 240 640 240", "line 0 240 640 240", "line 0 241 640 241",
                                      "line 0 239 640 239"}));
  // The flip counter runs on from the first wipe: 25, then 121 line steps and the cleared screen.
  EXPECT_EQ(rig.fake.dxDraw.flips, 25 + 122);
}

TEST(Wipes, TheDiscWaitsForTheSurfaceAndAClosingWindowEndsIt) {
  Quiet rig;
  rig.fake.dxDraw.canDraw = false;
  rig.fake.window.CloseAt(rig.Now() + 300);
  CircleWipe(rig);
  EXPECT_GE(rig.Now(), 300);
  // The wipe returns as soon as its wait fails, so not even the final cleared screen is presented.
  EXPECT_EQ(rig.fake.dxDraw.flips, 0);
}

}  // namespace
}  // namespace quarrion::shell::test
