// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/screen_flow.h"

#include "game/shell/platform/canvas.h"
#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/timer.h"
#include "game/world/world.h"
#include "game/shell/screens/level_intro.h"
#include "game/shell/screens/screen_drawing.h"
#include "game/shell/screens/wipes.h"

namespace quarrion::shell {
namespace {

// Moves the game between the menus, play and the test run. Starting a game or a test run stops the
// menu timer it came from, resets the counters in the shared world state and has the host load the
// level before the intro is shown. A failed load sends a game back to the title but closes the
// window for a test run. The title is entered through one helper, so mode, cursor, music and timer
// change together.
constexpr int kLivesPerGame = 3;
constexpr int kLivesPerTestRun = 5;
constexpr int kTestRunMusicLevel = 2;

void ShowTitle(ScreenHost& host, ScreenState& state, ScreenTimers& timers) {
  state.ScreenMode = kScreenMenus;
  host.OpenMenuMusic();
  state.MenuCursor = 1;
  timers.screen(kTitleTimer).Enter();
}

void WritePleaseWait(ScreenHost& host) {
  platform::Canvas& canvas = host.dxDraw().GetCanvas();
  canvas.SetFont(platform::FontFace::kArial, 18, {255, 255, 255});
  canvas.SetBrushClear(false);
  canvas.SetBrushColour({0, 0, 0});
  canvas.TextOut(220, 200, "P L E A S E     W A I T  !");
  // The canvas is given back before the flip, the order DirectDraw needs for a device context on a
  // surface.
  canvas.Release();
  Present(host);
}

}  // namespace

void ScreenFlow::StartGame() {
  world::WorldState& game = host_.world().state();
  host_.ClearPaused();
  host_.StopMusic();
  game.LifePoints = 0;
  timers_.screen(kStartLevelTimer).Leave();
  game.Lives = kLivesPerGame;
  // ScreenMode changes only after a successful load; on failure ShowTitle sets it instead.
  if (!host_.LoadLevel(game.LevelNumber)) {
    AbandonStart();
    return;
  }
  state_.ScreenMode = kScreenPlay;
  game.Score = 0;
  ShowLevelIntro(host_, IntroKeyLine::kShown);
  host_.PlayLevelMusic(game.LevelNumber);
}

void ScreenFlow::AbandonStart() {
  state_.DemoMode = 0;
  ShowTitle(host_, state_, timers_);
}

void ScreenFlow::ShowTestRunWait() {
  world::WorldState& game = host_.world().state();
  host_.SetMidi(1);
  game.LifePoints = 0;
  timers_.screen(kTitleTimer).Leave();
  game.Lives = kLivesPerTestRun;
  game.LevelNumber = 0;
  WritePleaseWait(host_);
  if (!host_.LoadTestLevel()) {
    host_.CloseMainWindow();
    return;
  }
  host_.ApplyPalette();
  game.Score = 0;
  ShowLevelIntro(host_);
  state_.ScreenMode = kScreenTestRun;
  // LevelNumber is 0 in a test run, so the track is picked by a fixed number.
  host_.PlayLevelMusic(kTestRunMusicLevel);
}

void ScreenFlow::ReturnToTitle() {
  timers_.screen(kHighScoreTimer).Leave();
  state_.DemoMode = 0;
  host_.StopAllSounds();
  host_.StopMusic();
  CircleWipe(host_);
  ShowTitle(host_, state_, timers_);
}

}  // namespace quarrion::shell
