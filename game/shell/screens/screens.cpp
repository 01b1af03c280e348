#include "game/shell/screens/screens.h"

#include "game/world/world.h"
#include "game/shell/screens/high_score_screen.h"
#include "game/shell/screens/level_intro.h"
#include "game/shell/screens/menus.h"
#include "game/shell/screens/screen_flow.h"
#include "game/shell/screens/wipes.h"

namespace quarrion::shell {

struct Screens::Parts {
  explicit Parts(ScreenHost& host)
      : host(host),
        flow(host, state),
        menus(host, state, flow),
        highScores(host, state, [this] { flow.ReturnToTitle(); }) {}

  ScreenHost& host;
  ScreenState state;
  ScreenFlow flow;
  Menus menus;
  HighScoreScreen highScores;
};

Screens::Screens(ScreenHost& host) : parts_(std::make_unique<Parts>(host)) {}
Screens::~Screens() = default;

ScreenState& Screens::state() { return parts_->state; }
const ScreenState& Screens::state() const { return parts_->state; }
HighScoreTable& Screens::highScores() { return parts_->highScores.table(); }

void Screens::Timer1Timer() { parts_->menus.Timer1Timer(); }
void Screens::Timer2Timer() { parts_->menus.Timer2Timer(); }
void Screens::Timer3Timer() { parts_->menus.Timer3Timer(); }
void Screens::Timer4Timer() { parts_->highScores.Timer4Timer(); }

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
  parts_->state.LastKey = 0;
  parts_->state.ScreenMode = kScreenHighScores;
  GameOver();
}

void Screens::RankScore() { parts_->highScores.RankScore(); }
void Screens::ReturnToTitle() { parts_->flow.ReturnToTitle(); }

}  // namespace quarrion::shell
