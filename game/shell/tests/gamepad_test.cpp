/*
 * Drives a real GameWindow on the SDL platform with a virtual controller and checks that pad input
 * moves first the menu cursor, then the hero. The fixture writes a level set and settings into a
 * scratch folder, then builds the platform and the window on top of it. The game advances only
 * inside RunFor, so each press, release or stick move is followed by a run, and the state is read
 * between runs.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "common/level_file.h"
#include "game/shell/game_window.h"
#include "game/shell/platform/sdl/sdl_platform.h"
#include "game/shell/platform/tests/virtual_pad.h"
#include "game/shell/tests/scratch_folder.h"

namespace quarrion::shell {
namespace {

namespace fs = std::filesystem;

using platform::VirtualPad;

class Gamepad : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    // SDL takes these from the environment when it starts up, so they must be set before Create.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);  // the headless window has no focus
    // Level 1: the hero at the left end of an empty corridor.
    LineList set = WriteLevelSet(NewLevelSet());
    // The row is 2 + 37 + 1 = 40 cells wide. It goes in at index 3, which is row 1 of the level,
    // hence the HeroY of 1 at the end of the test.
    std::string corridor = "#0" + std::string(37, '.') + "#";
    set[3] = corridor;
    WriteStored("game/levels/beginer.lvl", set);
    WriteStored("game/setload.qrn", {"", "FullScreen:0", "Sound:1", "Midi:0", "Levels:beginer", "speed:3"});
    platform::SdlOptions options;
    options.gameDir = QUARRION_TEST_GAME_DIR;
    std::string error;
    sdl_ = platform::SdlPlatform::Create(options, error);
    ASSERT_NE(sdl_, nullptr) << error;
    stop_.SetOnTimer([this] { sdl_->window->Quit(0); });
    sdl_->window->AddTimer(stop_);
    window_ = std::make_unique<GameWindow>(sdl_->platform(), DataPaths(dir_ / "game", dir_ / "user", true),
                                           std::make_unique<world::Mt19937Random>(5), std::nullopt);
  }
  void TearDown() override {
    // The window was built on sdl_->platform(), so it has to go first.
    window_.reset();
    sdl_.reset();
  }

  // The game's own loop, for about `ms` of real time.
  void RunFor(int ms) {
    // Run returns once the timer calls Quit.
    stop_.SetInterval(ms);
    stop_.SetEnabled(true);
    sdl_->window->Run(*window_);
    stop_.SetEnabled(false);
  }
  void Tap(VirtualPad& pad, SDL_GameControllerButton button) {
    // Down and up each get a run of their own, so the game sees both states.
    pad.Button(button, true);
    RunFor(150);
    pad.Button(button, false);
    RunFor(150);
  }

  std::unique_ptr<platform::SdlPlatform> sdl_;
  platform::Timer stop_{100};
  std::unique_ptr<GameWindow> window_;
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

}  // namespace
}  // namespace quarrion::shell
