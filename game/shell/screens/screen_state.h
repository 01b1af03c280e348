// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quarrion::shell {

// Which screen owns the display.
enum ScreenModeValue : std::uint8_t {
  kScreenPlay = 1,
  kScreenMenus = 2,
  kScreenHighScores = 6,  // game over and the high-score table
  kScreenTestRun = 7,
};

inline constexpr std::uint8_t kTestRunOn = 7;

// The main window's timers by number: the screen each drives (the table is in screens.cpp).
inline constexpr int kTitleTimer = 1;       // Timer1, 20 ms
inline constexpr int kSetupTimer = 2;       // Timer2, 100 ms
inline constexpr int kStartLevelTimer = 3;  // Timer3, 100 ms
inline constexpr int kHighScoreTimer = 4;   // Timer4, 100 ms

// LevelNumber once the last level of the set has been passed.
inline constexpr int kAllLevelsPassed = 21;

// The screen-flow state shared by the menus, the screens around play and the frame loop; owned by
// the Screens object for the whole run. The names are the game's own. MenuDirection is the world's
// (WorldState), the one variable the menus and play share.
struct ScreenState {
  std::uint8_t ScreenMode = kScreenMenus;
  std::uint8_t TestRun = 0;
  std::uint8_t MenuCursor = 1;  // 1-based item of the active menu, shared by all three menus
  int KeyHeld = 0;              // -1 once the menu poll acted on a key, until the next key-up
  int LastKey = 0;              // virtual-key code of the last key-down
  int LastShift = 0;            // 1 when Shift was held at that key-down
  int DemoMode = 0;             // -1 while a game started from Demo runs
  int FullScreenApplied = 0;    // -1 once the title made the start-up switch to full screen
};

}  // namespace quarrion::shell
