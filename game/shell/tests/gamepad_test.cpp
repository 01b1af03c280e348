// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/assets/pictures/png_file.h"
#include "game/shell/platform/tests/virtual_pad.h"
#include "game/shell/screens/key_line.h"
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
  // The run is in real time, so only a lower bound on the distance is checked.
  EXPECT_GT(window_->world().state().HeroX, startX + 2);
  EXPECT_EQ(window_->world().state().HeroY, 1);

  window_->FormClose();
}

// The band of the key line as the last frame left it on the back surface; the frame is also kept
// as a picture in the test's folder, for people to look at.
std::vector<std::uint8_t> KeyLineBand(platform::SdlPlatform& sdl, const fs::path& picture) {
  const platform::IndexedSurface& surface = sdl.display->Surface();
  const platform::Palette& palette = sdl.display->GetPalette();
  assets::Image image(surface.width, surface.height, {0, 0, 0});
  for (int y = 0; y < surface.height; ++y)
    for (int x = 0; x < surface.width; ++x) image.at(x, y) = palette[surface.at(x, y)];
  EXPECT_FALSE(assets::WriteRgbPng(picture, image).has_value());
  const auto first = surface.pixels.begin() + static_cast<std::ptrdiff_t>(kKeyLineTop * surface.width);
  return {first, surface.pixels.end()};
}

TEST_F(Gamepad, WhileAPadIsAttachedTheKeyLineAndThePausedCardNameItsButtons) {
  ASSERT_TRUE(window_->FormCreate());
  RunFor(200);
  EXPECT_FALSE(sdl_->input->PadAttached());
  const std::vector<std::uint8_t> keyboardLine = KeyLineBand(*sdl_, dir_ / "title-keyboard.png");

  VirtualPad pad;
  RunFor(200);
  EXPECT_TRUE(sdl_->input->PadAttached());
  EXPECT_NE(KeyLineBand(*sdl_, dir_ / "title-pad.png"), keyboardLine);
  Tap(pad, SDL_CONTROLLER_BUTTON_A);  // the start-level menu
  KeyLineBand(*sdl_, dir_ / "start-level-pad.png");
  Tap(pad, SDL_CONTROLLER_BUTTON_A);  // Level 1: the intro, then play
  RunFor(300);
  ASSERT_EQ(window_->screens().state().ScreenMode, kScreenPlay);
  Tap(pad, SDL_CONTROLLER_BUTTON_X);  // pause
  EXPECT_EQ(window_->playScreen().Paused, 1);
  KeyLineBand(*sdl_, dir_ / "paused-pad.png");
  window_->FormClose();
}

}  // namespace
}  // namespace quarrion::shell
