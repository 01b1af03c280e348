// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/screens.h"

#include "game/world/world.h"
#include "game/shell/screens/high_score_screen.h"
#include "game/shell/screens/level_intro.h"
#include "game/shell/screens/menus.h"
#include "game/shell/screens/screen_flow.h"
#include "game/shell/screens/wipes.h"

namespace quarrion::shell {

// The timed screens, one row each: its timer, the timer's interval, the screen. The rows are in
// the order the confirm key looks for the enabled timer (title, start level, setup); at most one
// runs at a time.
struct Screens::Parts {
  explicit Parts(ScreenHost& host)
      : host(host),
        flow(host, state, timers),
        menus(host, state, flow, timers),
        highScores(host, state, timers, [this] { flow.ReturnToTitle(); }),
        timers({
            {kTitleTimer, 20, title},
            {kStartLevelTimer, 100, startLevel},
            {kSetupTimer, 100, setup},
            {kHighScoreTimer, 100, highScores},
        }) {}

  ScreenHost& host;
  ScreenState state;
  ScreenFlow flow;  // the screens keep a reference to the timers, which come last
  Menus menus;
  MenuScreen title{menus, &Menus::Timer1Timer, &Menus::ConfirmTitleItem};
  MenuScreen startLevel{menus, &Menus::Timer3Timer, &Menus::ConfirmStartLevelItem};
  MenuScreen setup{menus, &Menus::Timer2Timer, &Menus::ConfirmSetupItem, &Menus::EscapeSetup};
  HighScoreScreen highScores;
  ScreenTimers timers;
};

Screens::Screens(ScreenHost& host) : parts_(std::make_unique<Parts>(host)) {}
Screens::~Screens() = default;

ScreenState& Screens::state() { return parts_->state; }
const ScreenState& Screens::state() const { return parts_->state; }
HighScoreTable& Screens::highScores() { return parts_->highScores.table(); }

ScreenTimers& Screens::timers() { return parts_->timers; }
const ScreenTimers& Screens::timers() const { return parts_->timers; }

void Screens::FormKeyDown(int virtualKey, bool shift) {
  parts_->state.LastKey = virtualKey;
  parts_->state.LastShift = shift ? 1 : 0;
}

void Screens::FormKeyUp() { parts_->state.KeyHeld = 0; }

// The intro that follows the last life shows GAME OVER; keys typed during it (or the line wipe
// before it) belong to that picture, not to the name entry of the high-score screen that follows.
void Screens::ShowLevelIntro() {
  shell::ShowLevelIntro(parts_->host);
  if (parts_->state.ScreenMode == kScreenHighScores) {
    parts_->state.LastKey = 0;
    parts_->state.LastShift = 0;
  }
}
void Screens::LineWipe() { shell::LineWipe(parts_->host); }

// A test run ends the program instead of showing the table.
void Screens::GameOver() {
  if (parts_->state.TestRun == kTestRunOn) {
    parts_->host.CloseMainWindow();
    return;
  }
  parts_->host.StopAllSounds();
  RankScore();
}

void Screens::EscapePressed() {
  // Otherwise the Escape that ended play would still be the last key when the high-score screen
  // opens, where Escape discards the entry.
  parts_->state.LastKey = 0;
  parts_->state.ScreenMode = kScreenHighScores;
  GameOver();
}

void Screens::RankScore() { parts_->highScores.RankScore(); }
void Screens::ReturnToTitle() { parts_->flow.ReturnToTitle(); }

}  // namespace quarrion::shell
