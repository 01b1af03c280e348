// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "common/level_file.h"
#include "game/shell/game_window.h"
#include "game/shell/platform/sdl/sdl_platform.h"
#include "game/shell/tests/scratch_folder.h"

namespace quarrion::shell {

// The game window on the SDL platform with SDL's dummy drivers, over a scratch game folder whose
// level 1 is the hero at the left end of an empty corridor.
class SdlGame : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);  // the headless window has no focus
    // Level 1: the hero at the left end of an empty corridor.
    LineList set = WriteLevelSet(NewLevelSet());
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
    window_.reset();
    sdl_.reset();
  }

  // The game's own loop, for about `ms` of real time.
  void RunFor(int ms) {
    stop_.SetInterval(ms);
    stop_.SetEnabled(true);
    sdl_->window->Run(*window_);
    stop_.SetEnabled(false);
  }

  std::unique_ptr<platform::SdlPlatform> sdl_;
  platform::Timer stop_{100};
  std::unique_ptr<GameWindow> window_;
};

}  // namespace quarrion::shell
