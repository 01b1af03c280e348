#include <gtest/gtest.h>

#include "game/shell/platform/tests/virtual_pad.h"
#include "game/shell/tests/sdl_game.h"

namespace quarrion::shell {
namespace {

namespace fs = std::filesystem;

using platform::VirtualPad;

class Gamepad : public SdlGame {
 protected:
  void Tap(VirtualPad& pad, SDL_GameControllerButton button) {
    pad.Button(button, true);
    RunFor(150);
    pad.Button(button, false);
    RunFor(150);
  }
};

TEST_F(Gamepad, MovesTheMenuCursorAndTheHero) {
  ASSERT_TRUE(window_->FormCreate());
  VirtualPad pad;
  RunFor(200);  // the title; the pad is found
  const ScreenState& state = window_->screens().state();
  ASSERT_EQ(state.MenuCursor, 1);

  Tap(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(state.MenuCursor, 2);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);  // the stick up, as the up arrow
  RunFor(150);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  RunFor(150);
  EXPECT_EQ(state.MenuCursor, 1);

  Tap(pad, SDL_CONTROLLER_BUTTON_A);  // PLAY GAME: the start-level menu
  EXPECT_TRUE(window_->timer(kStartLevelTimer).Enabled());
  Tap(pad, SDL_CONTROLLER_BUTTON_A);  // Level 1: the intro, then play
  RunFor(500);
  ASSERT_EQ(state.ScreenMode, kScreenPlay);
  const int startX = window_->world().state().HeroX;

  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  RunFor(1000);
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  RunFor(200);
  EXPECT_GT(window_->world().state().HeroX, startX + 2);
  EXPECT_EQ(window_->world().state().HeroY, 1);

  window_->FormClose();
}

}  // namespace
}  // namespace quarrion::shell
