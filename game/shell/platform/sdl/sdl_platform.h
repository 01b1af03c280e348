// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/shell/platform/platform.h"
#include "game/shell/platform/sdl/sdl_clock.h"
#include "game/shell/platform/sdl/sdl_display.h"
#include "game/shell/platform/sdl/sdl_image_list.h"
#include "game/shell/platform/sdl/sdl_input.h"
#include "game/shell/platform/sdl/sdl_media_player.h"
#include "game/shell/platform/sdl/sdl_wave_list.h"
#include "game/shell/platform/sdl/sdl_window.h"

namespace quarrion::platform {

// The folder of the running program, with the pictures and sounds beside it.
std::filesystem::path GameDirectory();

// A message box for a failure before (or without) the window; also written to stderr.
void ShowStartupError(const std::string& caption, const std::string& text);

struct SdlOptions {
  std::filesystem::path gameDir;
  std::string caption = "Quarrion";
  int scale = 1;  // the windowed client area is 640*scale by 480*scale
  std::vector<std::filesystem::path> soundFonts = DefaultSoundFonts();
};

// Every SDL service of the game, made and torn down together. Create opens what the first title
// frame needs: the display, the window and the pictures (read on other threads while SDL starts
// the display). The sound device, the effects and the soundfont come in Finish, the late start,
// once that frame is on the screen. Without an audio device, or without a soundfont for the
// music, the game runs silent (or without music) and says so once on stderr; missing pictures
// (in Create) or sound files (in Finish) stop the start with an error that names the file.
class SdlPlatform final : public LateStart {
 public:
  static std::unique_ptr<SdlPlatform> Create(const SdlOptions& options, std::string& error);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Platform platform() { return {*window, clock, *display, *imageG, *waveList, *mp1, *input, *this}; }

  // The late start: opens the sound device and reads the effects.
  std::optional<Error> Finish() override;

  bool audible() const { return audible_; }
  bool musicAudible() const { return mp1->audible(); }
  SDL_Window* sdlWindow() const { return sdlWindow_; }

  SdlClock clock;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlDisplay> display;
  std::unique_ptr<SdlImageList> imageG;
  std::unique_ptr<SdlWaveList> waveList;
  std::unique_ptr<SdlMediaPlayer> mp1;
  std::unique_ptr<SdlInput> input;

 private:
  SdlPlatform() = default;

  std::filesystem::path gameDir_;
  std::vector<std::filesystem::path> soundFonts_;
  bool finished_ = false;
  SDL_Window* sdlWindow_ = nullptr;
  bool audible_ = false;
};

}  // namespace quarrion::platform
