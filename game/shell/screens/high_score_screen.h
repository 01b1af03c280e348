// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <random>
#include <string>

#include "game/shell/platform/canvas.h"
#include "game/shell/screens/high_score_table.h"
#include "game/shell/screens/screen_host.h"
#include "game/shell/screens/screen_state.h"
#include "game/shell/screens/timed_screens.h"

namespace quarrion::shell {

// The screen that ends every game: the ten best scores between two rows of sparkling diamonds,
// and, when the game's score earned a place, the name entry. Driven by Timer4 every 100 ms from
// the rank until Escape; a demo game skips it. Owns the table and the name typed last, which is
// offered again the next time a score qualifies.
class HighScoreScreen final : public TimedScreen {
 public:
  HighScoreScreen(ScreenHost& host, ScreenState& state, ScreenTimers& timers,
                  std::function<void()> returnToTitle);

  HighScoreTable& table() { return table_; }
  int HighScoreRank() const { return rank_; }
  const std::string& EnteredName() const { return enteredName_; }

  // Ranks the game's score and shows the screen from the next Timer4 tick.
  void RankScore();
  void Timer4Timer();
  void Tick() override { Timer4Timer(); }

 private:
  void DrawDiamondBorder();
  void DrawTable();
  void DrawPrompt();
  void TakeKey();
  void StoreEntry();
  platform::Rgb RandomColour();

  ScreenHost& host_;
  ScreenState& state_;
  ScreenTimers& timers_;
  std::function<void()> returnToTitle_;
  HighScoreTable table_;
  int rank_ = 0;             // 0, or the place a pending name entry will take
  std::string enteredName_;  // kept across games while the program runs
  int timer4Tag_ = 0;        // toggled every tick: the blink of the cursor
  std::mt19937 random_;
};

}  // namespace quarrion::shell
