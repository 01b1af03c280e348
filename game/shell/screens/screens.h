#pragma once

#include <memory>

#include "game/shell/screens/high_score_table.h"
#include "game/shell/screens/screen_host.h"
#include "game/shell/screens/screen_state.h"

namespace quarrion::shell {

// The game's screens outside play and the flow between them: the title, setup and start-level
// menus, the credits, the start of a game, the level intro, GAME OVER, the high-score screen and
// the return to the title. The main window owns one for the whole run, wires Timer1..Timer4 to
// the tick handlers and forwards its key events and the world's screen requests here.
class Screens {
 public:
  explicit Screens(ScreenHost& host);
  ~Screens();

  ScreenState& state();
  const ScreenState& state() const;
  HighScoreTable& highScores();

  // Timer handlers.
  void Timer1Timer();  // title menu, 20 ms
  void Timer2Timer();  // setup menu, 100 ms
  void Timer3Timer();  // start-level menu, 100 ms
  void Timer4Timer();  // high-score screen, 100 ms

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
