// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstdio>

#include "game/shell/platform/event_loop_pass.h"
#include "game/shell/platform/indexed_surface.h"
#include "game/shell/platform/sdl/sdl_display.h"
#include "game/shell/platform/sdl/sdl_input.h"
#include "game/shell/platform/sdl/sdl_media_player.h"

namespace quarrion::platform {
namespace {
// The longest the loop sleeps without looking at the music's end flag.
constexpr int kLongestWait = 50;
}  // namespace

SdlWindow::SdlWindow(SDL_Window* window, SdlClock& clock, int scale)
    : window_(window), timers_(clock), scale_(std::clamp(scale, 1, 4)) {
  cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
  if (cursor_ != nullptr) SDL_SetCursor(cursor_);
}

SdlWindow::~SdlWindow() {
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
  if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
}

// The window does not own these objects; the pointers are null until this call, hence the checks
// where they are used.
void SdlWindow::Attach(SdlDisplay& display, SdlMediaPlayer& mp1, SdlInput& input) {
  display_ = &display;
  mp1_ = &mp1;
  input_ = &input;
}

int SdlWindow::Run(WindowHandler& handler) {
  handler_ = &handler;
  // Close is final, unlike Quit: a later Run returns at once with the exit code.
  if (closing_) return exitCode_;
  ended_ = false;  // a loop left by Quit may be entered again
  while (!ended_) {
    SDL_Event event;
    while (!ended_ && SDL_PollEvent(&event)) Dispatch(event);
    if (ended_) break;
    if (mp1_ != nullptr) mp1_->DeliverNotify();
    if (ended_) break;
    const std::int64_t wait = RunLoopPass(timers_, handler);
    if (ended_ || wait == 0) continue;
    // The null pointer leaves the event that ends the wait in the queue for SDL_PollEvent. A wait
    // of 20 sleeps at most 20 ms, while 400 or a negative wait is held to 50, since the end of a
    // track wakes nobody.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(wait < 0 ? kLongestWait : std::min<std::int64_t>(wait, kLongestWait)));
  }
  handler_ = nullptr;  // pumps after the loop feed the input only
  return exitCode_;
}

void SdlWindow::Close() {
  if (closing_) return;
  // Set before Closing is called, so a Close from inside that handler returns at once.
  closing_ = true;
  ended_ = true;
  if (handler_ != nullptr) handler_->Closing();
}

void SdlWindow::Quit(int exitCode) {
  exitCode_ = exitCode;
  ended_ = true;
}

bool SdlWindow::PumpEvents() {
  SDL_PumpEvents();
  SDL_Event events[64];
  int count = 0;
  // The range also spans mouse and joystick events, but not quit, window or render events, which
  // stay queued. Batches repeat until none is left: 70 events come as 64 and then 6.
  while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_KEYDOWN, SDL_CONTROLLERSENSORUPDATE)) > 0)
    for (int i = 0; i < count; ++i) Dispatch(events[i]);
  // The music goes on looping through long blocking screens (the credits) too.
  if (mp1_ != nullptr && handler_ != nullptr) mp1_->DeliverNotify();
  // Only looked at, not removed, so the loop still finds the event and closes. The flag is not
  // reset, so every later call returns false too.
  if (SDL_HasEvent(SDL_QUIT)) closeRequested_ = true;
  return !closeRequested_;
}

void SdlWindow::Dispatch(const SDL_Event& event) {
  if (input_ != nullptr) input_->Take(event);
  if (handler_ == nullptr) return;  // pumped before the loop runs: the input alone takes it
  switch (event.type) {
    case SDL_QUIT:
      // Set first, so that CloseRequested is already true when Closing runs.
      closeRequested_ = true;
      Close();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      DispatchKey(event.key);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Buttons that stand for no key are dropped here.
      if (auto key = VirtualKeyForPadButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)))
        event.type == SDL_CONTROLLERBUTTONDOWN ? handler_->KeyDown(*key, false) : handler_->KeyUp(*key, false);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // The first motion of a pad creates its tracker, centred. One reading can change more than
      // one arrow, hence the loop.
      for (auto [key, down] : sticks_[event.caxis.which].Move(static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                                               event.caxis.value))
        down ? handler_->KeyDown(key, false) : handler_->KeyUp(key, false);
      break;
    case SDL_RENDER_DEVICE_RESET: {
      std::string error;
      if (display_ != nullptr && !display_->CreateRenderer(error))
        std::fprintf(stderr, "Quarrgame: the display was lost: %s\n", error.c_str());
      break;
    }
    default:
      break;
  }
}

void SdlWindow::DispatchKey(const SDL_KeyboardEvent& key) {
  const bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  const bool enter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  // The handler sees neither the press nor the release of Enter while Alt is down, and repeats are
  // ignored, so holding the keys asks for one switch only. The input has already taken the event
  // in Dispatch.
  if (enter && (key.keysym.mod & KMOD_ALT) != 0) {
    if (key.type == SDL_KEYDOWN && key.repeat == 0) handler_->ToggleFullScreenRequested();
    return;
  }
  // Keys without a code are still passed on, as vk::kUnassigned.
  const int code = VirtualKeyFor(key.keysym.sym);
  key.type == SDL_KEYDOWN ? handler_->KeyDown(code, shift) : handler_->KeyUp(code, shift);
}

void SdlWindow::SetCaption(const std::string& caption) { SDL_SetWindowTitle(window_, caption.c_str()); }

void SdlWindow::SetFullScreen(bool on) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (on) {
    // The placement to come back to.
    SDL_GetWindowPosition(window_, &placement_.x, &placement_.y);
    SDL_GetWindowSize(window_, &placement_.w, &placement_.h);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    // Back from full screen the pointer is the ordinary arrow, no longer the no-entry one.
    if (arrow_ == nullptr) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (arrow_ != nullptr) SDL_SetCursor(arrow_);
    SDL_ShowCursor(SDL_ENABLE);
    SDL_SetWindowResizable(window_, SDL_TRUE);  // leaving full screen gives a sizeable border
    SDL_SetWindowSize(window_, placement_.w, placement_.h);
    SDL_SetWindowPosition(window_, placement_.x, placement_.y);
  }
}

// A window manager answers a resize or a move in its own time, and SDL waits for its answer (up to
// a tenth of a second each): a window already at its scale is left as it is.
void SdlWindow::SetScale(int scale) {
  scale = std::clamp(scale, 1, 4);
  if (scale == scale_) return;
  scale_ = scale;
  if (!fullScreen_) Resize();
}

void SdlWindow::Resize() {
  SDL_SetWindowSize(window_, kScreenWidth * scale_, kScreenHeight * scale_);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool SdlWindow::Minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void SdlWindow::ShowError(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_);
}

}  // namespace quarrion::platform
