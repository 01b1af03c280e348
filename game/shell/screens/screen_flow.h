// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/shell/screens/screen_host.h"
#include "game/shell/screens/screen_state.h"
#include "game/shell/screens/timed_screens.h"

namespace quarrion::shell {

// The hand-overs between the menus and play: starting a game (with LevelNumber set by the
// start-level menu), starting the test run of a single level, and the return to the title when
// the high-score screen is left.
class ScreenFlow {
 public:
  ScreenFlow(ScreenHost& host, ScreenState& state, ScreenTimers& timers)
      : host_(host), state_(state), timers_(timers) {}

  void StartGame();
  void ShowTestRunWait();
  void ReturnToTitle();

 private:
  // Back to the title without a game, when the level to start could not be loaded.
  void AbandonStart();

  ScreenHost& host_;
  ScreenState& state_;
  ScreenTimers& timers_;
};

}  // namespace quarrion::shell
