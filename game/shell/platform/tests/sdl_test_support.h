// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/shell/platform/sdl/sdl_platform.h"

namespace quarrion::platform {

// The SDL platform on SDL's dummy (or disk) drivers, for tests that need no display, with its late
// start done (the sound device open). Each test makes and ends its own, so each can choose its
// audio driver.
inline std::unique_ptr<SdlPlatform> StartHeadless(const std::string& audioDriver, const std::string& diskFile = {},
                                                  SdlOptions options = {}) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", audioDriver.c_str(), 1);
  if (!diskFile.empty()) setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
  options.gameDir = QUARRION_TEST_GAME_DIR;
  std::string error;
  auto platform = SdlPlatform::Create(options, error);
  EXPECT_NE(platform, nullptr) << error;
  if (platform == nullptr) return platform;
  const std::optional<Error> late = platform->Finish();
  EXPECT_FALSE(late) << late->message;
  return platform;
}

inline std::filesystem::path ScratchFolder(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(QUARRION_TEST_SCRATCH) / "platform" / name;
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace quarrion::platform
