// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "game/shell/platform/sdl/sdl_clock.h"
#include "game/shell/platform/sdl/sdl_keys.h"
#include "game/shell/platform/timer.h"
#include "game/shell/platform/window.h"

namespace quarrion::platform {

class SdlDisplay;
class SdlInput;
class SdlMediaPlayer;

// The main window on SDL: 640x480 (times the scale) client area, a fixed border, centred, the
// no-entry pointer; and our own event loop, which hands key events (pad buttons as the keys they
// stand for) to the input and then to the window object, runs due timers once each, calls idle
// otherwise, raises the media player's notify, and turns Alt+Enter into the full-screen request.
// PumpEvents, for blocking screens, delivers the pending key and pad events the same way at
// once and leaves the others (close, window changes) for the loop.
class SdlWindow : public Window {
 public:
  // `window` is open at `scale` already.
  SdlWindow(SDL_Window* window, SdlClock& clock, int scale);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void Attach(SdlDisplay& display, SdlMediaPlayer& mp1, SdlInput& input);

  void AddTimer(Timer& timer) override { timers_.Add(timer); }
  int Run(WindowHandler& handler) override;
  void Close() override;
  void Quit(int exitCode) override;
  bool PumpEvents() override;
  bool CloseRequested() const override { return closeRequested_; }

  void SetCaption(const std::string& caption) override;
  bool FullScreen() const override { return fullScreen_; }
  void SetFullScreen(bool on) override;
  void SetScale(int scale) override;
  int Scale() const override { return scale_; }
  bool Minimised() const override;
  void ShowError(const std::string& caption, const std::string& text) override;

 private:
  void Dispatch(const SDL_Event& event);
  void DispatchKey(const SDL_KeyboardEvent& key);
  void Resize();

  SDL_Window* window_;
  SDL_Cursor* cursor_ = nullptr;  // no entry, from the start until full screen is left
  SDL_Cursor* arrow_ = nullptr;
  SDL_Rect placement_{};          // where the window was when full screen was entered
  TimerSchedule timers_;
  SdlDisplay* display_ = nullptr;
  SdlMediaPlayer* mp1_ = nullptr;
  SdlInput* input_ = nullptr;
  WindowHandler* handler_ = nullptr;
  std::map<SDL_JoystickID, StickTracker> sticks_;
  bool closeRequested_ = false;
  bool closing_ = false;
  bool ended_ = false;
  int exitCode_ = 0;
  bool fullScreen_ = false;
  int scale_ = 1;
};

}  // namespace quarrion::platform
