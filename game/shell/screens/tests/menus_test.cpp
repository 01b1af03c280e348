// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/shell/screens/key_line.h"
#include "screens_rig.h"

namespace quarrion::shell::test {
namespace {

namespace vk = platform::vk;

// Drives the title, setup and start-level menus through the fake window and checks cursor,
// settings, timers and the calls they make. Open leaves one menu's timer running and sets the
// cursor. Tap then queues a key and runs the loop, in which the key events reach the screens and
// the timer ticks poll them. What the screens ask of their host ends up in the rig's call list and
// the canvas log, and reading either one empties it, so each check sees only what came after the
// last. These constants are the timer numbers of the three menus.
constexpr int kTitle = 1;
constexpr int kSetup = 2;
constexpr int kStartLevel = 3;

// Shows the menu of `timer` with the cursor on `cursor`, as if the player had gone there.
void Open(ScreensRig& rig, int timer, int cursor) {
  // Just one of the four timers stays on, since the screens expect at most one of them to run at a
  // time.
  for (int t = 1; t <= 4; ++t) rig.timer(t).SetEnabled(t == timer);
  rig.screens.state().MenuCursor = static_cast<std::uint8_t>(cursor);
  rig.RunFor(1);
  // Drops the calls made so far, so a test's first TakeCalls starts clean. Texts are kept, which
  // is why tests that check them call TakeTexts as well.
  rig.TakeCalls();
}

int Cursor(ScreensRig& rig) { return rig.screens.state().MenuCursor; }

// The texts written at the key line's height.
std::vector<std::string> KeyLineTexts(ScreensRig& rig) {
  std::vector<std::string> lines;
  for (const std::string& text : rig.TakeTexts()) {
    // `y` is the position of the space before the y value, not the value itself. In "220 200 WAIT"
    // it is 3: the four characters from 4 on are "200 " and the text starts at 8. This works only
    // while the height has three digits.
    const std::size_t y = text.find(' ');
    if (text.compare(y + 1, 4, std::to_string(kKeyLineTop + 3) + " ") == 0) lines.push_back(text.substr(y + 5));
  }
  return lines;
}

TEST(KeyLine, TheTitleAndStartLevelMenusNameThePlayKeysOrThePadsButtons) {
  for (const int timer : {kTitle, kStartLevel}) {
    for (const bool pad : {false, true}) {
      ScreensRig rig;
      rig.fake.input.padAttached = pad;
      Open(rig, timer, 1);
      rig.TakeTexts();
      // 100 ms is a full interval of the start-level timer and five of the title's, so the menu
      // draws at least once.
      rig.RunFor(100);
      const std::vector<std::string> lines = KeyLineTexts(rig);
      ASSERT_FALSE(lines.empty()) << timer << " " << pad;
      for (const std::string& line : lines) EXPECT_EQ(line, ControlNamesFor(pad).keyLine) << timer << " " << pad;
      // Comparing with ControlNamesFor alone would still pass if both devices gave the same line,
      // so one name that differs is checked too.
      EXPECT_NE(lines.front().find(pad ? "X pause" : "P pause"), std::string::npos);
    }
  }
  ScreensRig rig;  // the setup menu has its own three lines at the bottom: no key line there
  Open(rig, kSetup, 1);
  rig.TakeTexts();
  // Two intervals of the setup timer, so an empty result means that the menu ran without writing a
  // key line.
  rig.RunFor(200);
  EXPECT_TRUE(KeyLineTexts(rig).empty());
}

TEST(KeyLine, TheIntroThatStartsAGameShowsItUnderTheFactsAndLaterIntrosDoNot) {
  ScreensRig rig;
  Open(rig, kStartLevel, 1);
  rig.world().state().Lives = 3;
  rig.world().state().TimeLeft = 150;
  rig.TakeTexts();
  rig.Tap(vk::kEnter, 30, 5000);  // Level 1: the menu's last tick, then the intro
  EXPECT_EQ(rig.screens.state().ScreenMode, kScreenPlay);
  // The two equal lines are one from the menu's last tick and one from the intro.
  EXPECT_EQ(KeyLineTexts(rig), std::vector<std::string>(2, ControlNamesFor(false).keyLine));
  rig.screens.ShowLevelIntro();  // the next level, or the level again after a lost life
  EXPECT_TRUE(KeyLineTexts(rig).empty());
}

TEST(MenuCursor, UpAndDownWrapAroundInTheTitleAndSetupMenusWithAClick) {
  struct Case {
    int timer, start, key, expected;
  };
  // The title menu has four items and setup has six, so Up on item 1 leads to 4 or 6 and Down on
  // the last one leads back to 1.
  const Case cases[] = {
      {kTitle, 1, vk::kUp, 4},   {kTitle, 4, vk::kDown, 1}, {kTitle, 2, vk::kUp, 1},
      {kSetup, 1, vk::kUp, 6},   {kSetup, 6, vk::kDown, 1}, {kSetup, 3, vk::kDown, 4},
  };
  for (const Case& c : cases) {
    ScreensRig rig;
    Open(rig, c.timer, c.start);
    rig.Tap(c.key);
    EXPECT_EQ(Cursor(rig), c.expected) << c.timer << " " << c.start;
    EXPECT_EQ(rig.TakeCalls(), "sound 6") << c.timer << " " << c.start;
  }
}

TEST(MenuCursor, TheStartLevelMenuClampsLeftAndRightButStillClicksAndIgnoresUpAndDown) {
  struct Case {
    int start, key, expected;
    const char* calls;
  };
  // At either end the cursor stays but the click is still heard. Up and Down give no click at all,
  // which tells an ignored key from a clamped one.
  const Case cases[] = {
      {1, vk::kLeft, 1, "sound 6"}, {3, vk::kRight, 3, "sound 6"}, {1, vk::kRight, 2, "sound 6"},
      {2, vk::kLeft, 1, "sound 6"}, {2, vk::kUp, 2, ""},           {2, vk::kDown, 2, ""},
  };
  for (const Case& c : cases) {
    ScreensRig rig;
    Open(rig, kStartLevel, c.start);
    rig.Tap(c.key);
    EXPECT_EQ(Cursor(rig), c.expected) << c.start << " " << c.key;
    EXPECT_EQ(rig.TakeCalls(), c.calls) << c.start << " " << c.key;
  }
}

TEST(MenuKeys, AHeldKeyActsOnceAndTheNextMoveNeedsAKeyUp) {
  ScreensRig rig;
  Open(rig, kTitle, 1);
  // The key stays down for 1000 ms, some fifty title ticks, yet the cursor moves by one and clicks
  // once.
  rig.Tap(vk::kDown, 1000, 1100);
  EXPECT_EQ(Cursor(rig), 2);
  EXPECT_EQ(rig.TakeCalls(), "sound 6");
  rig.Tap(vk::kDown);
  EXPECT_EQ(Cursor(rig), 3);

  // Any key-up frees the poll, even that of a key the menus do not use.
  rig.fake.window.PressKey(vk::kUp);
  rig.RunFor(100);
  rig.fake.window.TapKey(vk::Letter('Q'), 10);
  rig.RunFor(100);
  // Down had left the cursor on 3. Up moves it to 2 and stays held; the release of Q frees the
  // poll, so the held Up acts again and moves it to 1. That makes three clicks since the last
  // TakeCalls.
  EXPECT_EQ(Cursor(rig), 1);
  EXPECT_EQ(rig.TakeCalls(), "sound 6, sound 6, sound 6");
}

TEST(MenuKeys, WhileTheSurfaceCannotBeDrawnNoMenuDrawsOrReadsKeys) {
  for (const int menu : {kTitle, kSetup, kStartLevel}) {
    ScreensRig rig;
    Open(rig, menu, 2);
    rig.fake.dxDraw.canDraw = false;
    // The count is taken after Open, which may already have drawn, so only flips made while the
    // surface is unavailable would show.
    const int flips = rig.fake.dxDraw.flips;
    // The start-level menu moves with Left and Right, the other two with Up and Down. From item 2
    // either key leads to 3.
    rig.fake.window.PressKey(menu == kStartLevel ? vk::kRight : vk::kDown);
    rig.RunFor(300);
    EXPECT_EQ(rig.fake.dxDraw.flips, flips) << menu;
    EXPECT_EQ(Cursor(rig), 2) << menu;
    rig.fake.dxDraw.canDraw = true;  // the key still held acts once the menu polls again
    // 150 ms is longer than the slowest menu interval of 100 ms, so at least one poll takes place.
    rig.RunFor(150);
    EXPECT_EQ(Cursor(rig), 3) << menu;
    EXPECT_EQ(rig.TakeCalls(), "sound 6") << menu;
  }
}

// The table of timed screens names Timer1..Timer4 and nothing else: a number outside it is a
// fault, not some other screen's timer.
TEST(ScreenTimers, EachTimedScreenHasItsTimerAndIntervalAndNoOtherNumberIsATimer) {
  ScreensRig rig;
  const int intervals[] = {20, 100, 100, 100};
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(rig.timer(t).Interval(), intervals[t - 1]) << t;
  // These are the numbers just below and just above the table, and a negative one.
  for (const int number : {0, 5, -1}) EXPECT_THROW(rig.timer(number), std::out_of_range) << number;
}

TEST(MenuKeys, EscapeLeavesOnlyTheSetupMenuAndWithoutTheClickAndPauseOfExitSetup) {
  for (const int menu : {kTitle, kStartLevel}) {
    ScreensRig rig;
    Open(rig, menu, 2);
    rig.Tap(vk::kEscape);
    // The timer still runs, the cursor has not moved and no call was made: Escape has no effect in
    // these two menus.
    EXPECT_TRUE(rig.TimerOn(menu)) << menu;
    EXPECT_EQ(Cursor(rig), 2) << menu;
    EXPECT_EQ(rig.TakeCalls(), "") << menu;
  }

  struct Way {
    int cursor, key;
    const char* calls;
  };
  std::int64_t slept[2];
  // Escape is pressed on item 4 to show that it works away from the exit item; Enter leaves only
  // from item 6.
  const Way ways[] = {{4, vk::kEscape, ""}, {6, vk::kEnter, "sound 9"}};
  for (int i = 0; i < 2; ++i) {
    ScreensRig rig;
    Open(rig, kSetup, ways[i].cursor);
    const std::int64_t before = rig.fake.clock.slept;
    rig.Tap(ways[i].key, 30, 1000);
    slept[i] = rig.fake.clock.slept - before;
    EXPECT_TRUE(rig.TimerOn(kTitle));
    EXPECT_FALSE(rig.TimerOn(kSetup));
    EXPECT_EQ(Cursor(rig), 1);
    EXPECT_EQ(rig.TakeCalls(), ways[i].calls);
  }
  // Both runs cover the same 1000 ms, so the rest cancels out and the difference is the 50 ms
  // pause that goes with the click of the exit item.
  EXPECT_EQ(slept[1] - slept[0], 50);
}

TEST(SetupMenu, EachItemSwitchesItsSetting) {
  struct Case {
    int item;
    // Points to one of the rig's public setting fields, which the screens read and write through
    // the ScreenHost methods.
    int ScreensRig::*setting;
    int start;
    std::vector<std::pair<int, std::string>> presses;  // the setting and the calls after each
  };
  const Case cases[] = {
      {2, &ScreensRig::speed, 3, {{1, "sound 9"}, {2, "sound 9"}, {3, "sound 9"}}},
      {2, &ScreensRig::speed, 7, {{1, "sound 9"}}},  // an edited file's speed comes back to 1
      {3, &ScreensRig::midi, 1, {{0, "sound 9, music pause"}, {1, "sound 9, music resume"}}},
      {4, &ScreensRig::sound, 1, {{0, ""}, {1, "sound 9"}}},  // the click only when switched on
      {5, &ScreensRig::fullScreen, 0, {{1, "sound 9, fullscreen"}, {0, "sound 9, fullscreen"}}},
      {1, &ScreensRig::speed, 2, {{2, "nextset"}}},
  };
  for (const Case& c : cases) {
    ScreensRig rig;
    // Set before Open, so the menu starts from this value.
    rig.*c.setting = c.start;
    Open(rig, kSetup, c.item);
    for (const auto& [value, calls] : c.presses) {
      // The presses of a case build on each other: speed goes from 3 to 1, 2 and back to 3. The
      // rig records a sound only while `sound` is 1, so switching the sound off leaves no click in
      // the list.
      rig.Tap(vk::kEnter);
      EXPECT_EQ(rig.*c.setting, value) << c.item;
      EXPECT_EQ(rig.TakeCalls(), calls) << c.item;
    }
    EXPECT_TRUE(rig.TimerOn(kSetup));
    EXPECT_EQ(Cursor(rig), c.item);
  }
}

TEST(SetupMenu, SpaceConfirmsAsEnterDoes) {
  ScreensRig rig;
  Open(rig, kSetup, 2);
  rig.Tap(vk::kSpace);
  // The rig starts with speed 2, so one step gives 3.
  EXPECT_EQ(rig.speed, 3);
}

TEST(ScreenFlow, SetupIsEnteredAndLeftOnItsFirstItemAndCreditsReturnOnCredits) {
  ScreensRig rig;
  Open(rig, kTitle, 2);
  rig.Tap(vk::kEnter, 30, 1000);
  EXPECT_TRUE(rig.TimerOn(kSetup));
  EXPECT_FALSE(rig.TimerOn(kTitle));
  EXPECT_EQ(Cursor(rig), 1);
  // Up from the first item wraps to the sixth, the exit.
  rig.Tap(vk::kUp);
  rig.Tap(vk::kEnter, 30, 1000);  // EXIT SETUP
  EXPECT_TRUE(rig.TimerOn(kTitle));
  EXPECT_EQ(Cursor(rig), 1);
  // One click for entering setup, one for the cursor's move and one for leaving.
  EXPECT_EQ(rig.TakeCalls(), "sound 9, sound 6, sound 9");

  Open(rig, kTitle, 3);
  const std::int64_t start = rig.Now();
  // The Escape has to be scheduled beforehand, because the Tap below returns only after its 3000
  // ms have run.
  rig.fake.window.KeyDownAt(start + 2000, vk::kEscape);
  rig.fake.window.KeyUpAt(start + 2100, vk::kEscape);
  rig.fake.imageG.draws.clear();
  rig.Tap(vk::kEnter, 30, 3000);
  EXPECT_TRUE(rig.TimerOn(kTitle));
  EXPECT_EQ(Cursor(rig), 3);
  int headings = 0;
  for (const platform::ImageDraw& draw : rig.fake.imageG.draws) {
    // Picture 21 at this place is drawn once per credits frame, so its count stands for the number
    // of frames.
    if (draw.index == 21 && draw.dest.left == 135 && draw.dest.top == 50) ++headings;
  }
  EXPECT_GT(headings, 50);  // about one frame per 20 ms until Escape
  EXPECT_EQ(rig.TakeCalls(), "sound 9");
}

TEST(ScreenFlow, TheFirstTitleTickSwitchesToFullScreenOnceWhenTheSettingsSaySo) {
  for (const int setting : {0, 1}) {
    ScreensRig rig;
    rig.fullScreen = setting;
    // The rig's constructor sets this to -1, which holds the switch back; 0 lets the first tick
    // make it. The 500 ms span many title ticks, so a repeated switch would show as a second call.
    rig.screens.state().FullScreenApplied = 0;
    rig.RunFor(500);
    EXPECT_EQ(rig.TakeCalls(), setting == 1 ? "fullscreen" : "") << setting;
  }
}

TEST(ScreenFlow, ExitClicksPausesAndClosesTheWindow) {
  ScreensRig rig;
  Open(rig, kTitle, 4);
  const std::int64_t before = rig.fake.clock.slept;
  rig.Tap(vk::kEnter);
  EXPECT_EQ(rig.TakeCalls(), "sound 9, close");
  // The tap by itself runs for 150 ms, so 200 ms can be reached only with a pause before the
  // close.
  EXPECT_GE(rig.fake.clock.slept - before, 200);
  EXPECT_TRUE(rig.fake.window.closed);
}

TEST(ScreenFlow, TheStartLevelItemsStartAGameAtTheirLevel) {
  struct Case {
    int item, level, demo;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{2, 10, 0}, Case{3, 1, -1}}) {
    ScreensRig rig;
    // Values left from an earlier game, so that the zeros checked below prove a reset.
    rig.world().state().Score = 77;
    rig.world().state().LifePoints = 400;
    Open(rig, kStartLevel, c.item);
    rig.Tap(vk::kEnter, 30, 5000);
    const world::WorldState& game = rig.world().state();
    EXPECT_EQ(game.LevelNumber, c.level);
    EXPECT_EQ(game.Lives, 3);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.LifePoints, 0);
    EXPECT_EQ(rig.screens.state().DemoMode, c.demo);
    EXPECT_EQ(rig.screens.state().ScreenMode, kScreenPlay);
    for (int t = 1; t <= 4; ++t) EXPECT_FALSE(rig.TimerOn(t)) << t;
    const std::string level = std::to_string(c.level);
    // The order matters: the level is loaded before the intro, whose calls run from "stopall" to
    // "hidestatus", and the level's music starts only after it.
    EXPECT_EQ(rig.TakeCalls(), "sound 9, unpause, music stop, load " + level +
                                   ", stopall, clearloop 12, hidestatus, levelmusic " + level);
  }
}

TEST(ScreenFlow, ALevelThatCannotBeLoadedLeadsBackToTheTitle) {
  ScreensRig rig;
  rig.loadSucceeds = false;
  Open(rig, kStartLevel, 3);
  rig.Tap(vk::kEnter);
  EXPECT_TRUE(rig.TimerOn(kTitle));
  EXPECT_EQ(rig.screens.state().ScreenMode, kScreenMenus);
  // Item 3 is the demo, which sets DemoMode to -1 when it starts, so a failed load must leave 0
  // behind for the next game.
  EXPECT_EQ(rig.screens.state().DemoMode, 0);
  // No intro call follows the load, and the menu music is opened again because the start had
  // stopped the music.
  EXPECT_EQ(rig.TakeCalls(), "sound 9, unpause, music stop, load 1, music menu");
}

TEST(ScreenFlow, ADemoGameSkipsTheHighScoreScreenAndTheNextGameIsNormal) {
  ScreensRig rig;
  Open(rig, kStartLevel, 3);
  rig.Tap(vk::kEnter, 30, 5000);
  rig.world().state().Score = 5000;
  rig.TakeCalls();
  rig.TakeTexts();
  rig.screens.EscapePressed();
  rig.RunFor(1000);
  for (const std::string& text : rig.TakeTexts()) {  // no table: only the title's key line is written
    EXPECT_NE(text.find(ControlNamesFor(false).keyLine), std::string::npos) << text;
  }
  EXPECT_EQ(rig.screens.state().DemoMode, 0);
  EXPECT_EQ(rig.screens.state().ScreenMode, kScreenMenus);
  // Compared with a newly built table, so no entry was added for the 5000 points.
  EXPECT_EQ(rig.screens.highScores(), HighScoreTable());
  EXPECT_TRUE(rig.TimerOn(kTitle));
  EXPECT_EQ(Cursor(rig), 1);
  EXPECT_EQ(rig.TakeCalls(), "stopall, stopall, music stop, music menu");

  Open(rig, kStartLevel, 1);
  rig.Tap(vk::kEnter, 30, 5000);
  EXPECT_EQ(rig.screens.state().DemoMode, 0);
}

TEST(ScreenFlow, GameOverInATestRunClosesTheProgram) {
  ScreensRig rig;
  rig.screens.state().TestRun = kTestRunOn;
  rig.screens.GameOver();
  EXPECT_EQ(rig.TakeCalls(), "close");
  // Timer 4 must not start here: the test run ends with the close and no further timed screen.
  EXPECT_FALSE(rig.TimerOn(4));
}

TEST(ScreenFlow, TheTestRunWaitScreenStartsTheSingleLevelWithFiveLivesAndMusicOn) {
  ScreensRig rig;
  // Starts switched off, so the 1 checked below shows that the wait screen turned it on.
  rig.midi = 0;
  // The title timer already runs, but no tick has come yet, so its first tick finds the test run
  // set.
  rig.screens.state().TestRun = kTestRunOn;
  rig.RunFor(5000);
  EXPECT_EQ(rig.midi, 1);
  EXPECT_FALSE(rig.TimerOn(kTitle));
  EXPECT_EQ(rig.world().state().Lives, 5);
  EXPECT_EQ(rig.world().state().LevelNumber, 0);
  EXPECT_EQ(rig.screens.state().ScreenMode, kScreenTestRun);
  // The single level comes through "loadtest" and keeps number 0, yet music 2 is played for it.
  EXPECT_EQ(rig.TakeCalls(), "loadtest, palette, stopall, clearloop 12, hidestatus, levelmusic 2");
  const std::vector<std::string> texts = rig.TakeTexts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "220 200 P L E A S E     W A I T  !");
}

}  // namespace
}  // namespace quarrion::shell::test
