// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_platform.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <future>

namespace quarrion::platform {

// Starts the game's SDL services in two stages and tears them down in one place. Create brings up
// the display and window while another thread reads the pictures, then joins the services
// together. Finish adds sound later, and lack of a device or soundfont does not fail it.
std::filesystem::path GameDirectory() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return std::filesystem::current_path();
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
}

void ShowStartupError(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlOptions& options, std::string& error) {
  // The pictures take as long to read as SDL takes to start the display: both at once.
  std::future<Expected<PictureFiles>> pictures = std::async(std::launch::async, ReadPictureFiles, options.gameDir);
  // Even this early return waits for the picture thread, since a future from std::async blocks in
  // its destructor.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot start the display: ") + SDL_GetError();
    return nullptr;
  }
  // A missing pad subsystem only means no pads.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // From here on a failed return destroys p, and its destructor cleans up whatever has been made
  // so far.
  std::unique_ptr<SdlPlatform> p(new SdlPlatform);
  p->gameDir_ = options.gameDir;
  p->soundFonts_ = options.soundFonts;
  // A scale of 0 becomes 1 and 9 becomes 4.
  const int scale = std::clamp(options.scale, 1, 4);
  p->sdlWindow_ = SDL_CreateWindow(options.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kScreenWidth * scale, kScreenHeight * scale, 0);
  if (p->sdlWindow_ == nullptr) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  p->window = std::make_unique<SdlWindow>(p->sdlWindow_, p->clock, scale);
  p->display = std::make_unique<SdlDisplay>(p->sdlWindow_);
  if (!p->display->CreateRenderer(error)) {
    error = "cannot draw in the window: " + error;
    return nullptr;
  }
  // Waits here if the reader is still busy; the result can be taken only once.
  Expected<PictureFiles> read = pictures.get();
  if (!read) {
    error = read.error().message;
    return nullptr;
  }
  p->imageG = std::make_unique<SdlImageList>(std::move(*read));
  p->waveList = std::make_unique<SdlWaveList>();
  p->mp1 = std::make_unique<SdlMediaPlayer>(p->clock);
  p->input = std::make_unique<SdlInput>();
  p->window->Attach(*p->display, *p->mp1, *p->input);
  return p;
}

// The effects keep the marks and volumes set before: the list applies them as it reads them.
std::optional<Error> SdlPlatform::Finish() {
  // The flag is set before the work, so the device and effects are tried at most once.
  if (finished_) return std::nullopt;
  finished_ = true;
  audible_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!audible_) std::fprintf(stderr, "Quarrgame: no audio device (%s); the game runs silent\n", SDL_GetError());
  std::string error;
  // Effects are read only with a device, so on a silent run a missing sound file does not stop the
  // start.
  if (audible_ && !waveList->Load(gameDir_, error)) return Error{error};
  const auto soundFont = FindSoundFont(soundFonts_);
  if (audible_ && !soundFont) std::fprintf(stderr, "Quarrgame: no soundfont found; the music is silent\n");
  // Needs the mixer open, because StartSounding asks it for its rate and sample format.
  if (audible_ && soundFont) mp1->StartSounding(*soundFont);
  return std::nullopt;
}

// Members would otherwise be destroyed after this body, when SDL has already quit, so each is
// reset by hand. The player must unhook from the mixer before Mix_CloseAudio, and input must close
// its pads before SDL_Quit. After a failed Create some pointers are still null, and resetting
// those does nothing.
SdlPlatform::~SdlPlatform() {
  input.reset();
  mp1.reset();
  waveList.reset();
  if (audible_) Mix_CloseAudio();
  imageG.reset();
  display.reset();
  window.reset();
  if (sdlWindow_ != nullptr) SDL_DestroyWindow(sdlWindow_);
  if (TTF_WasInit() != 0) TTF_Quit();
  SDL_Quit();
}

}  // namespace quarrion::platform
