// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "game/shell/screens/high_score_table.h"
#include "game/shell/screens/screen_host.h"
#include "game/shell/screens/screen_state.h"
#include "game/shell/screens/timed_screens.h"

namespace quarrion::shell {

// The game's screens outside play and the flow between them: the title, setup and start-level
// menus, the credits, the start of a game, the level intro, GAME OVER, the high-score screen and
// the return to the title. The main window owns one for the whole run, registers the timers of
// its timed screens (Timer1..Timer4) with its loop and forwards its key events and the world's
// screen requests here.
class Screens {
 public:
  explicit Screens(ScreenHost& host);
  ~Screens();

  ScreenState& state();
  const ScreenState& state() const;
  HighScoreTable& highScores();

  // Timer1..Timer4 and the screens they drive: title 20 ms, setup, start level and high scores
  // 100 ms each.
  ScreenTimers& timers();
  const ScreenTimers& timers() const;

  // Window key events (virtual-key codes).
  void FormKeyDown(int virtualKey, bool shift);
  void FormKeyUp();

  // Screens the world opens during play.
  void ShowLevelIntro();
  void LineWipe();
  void GameOver();
  void EscapePressed();  // Escape in play: LastKey 0, ScreenMode 6, GameOver
  void RankScore();
  // Ends a game and shows the title; also for a game that cannot go on (a level that no longer
  // loads).
  void ReturnToTitle();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace quarrion::shell
