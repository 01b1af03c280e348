// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

#include "game/shell/platform/input.h"
#include "game/shell/platform/input_latch.h"
#include "game/shell/platform/sdl/sdl_keys.h"

namespace quarrion::platform {

// The keyboard-state component on SDL: keyboard and game controllers give the same states.
// It learns of presses and releases from the window, as the window hands the events to the
// window object (SdlWindow calls Take): so a press is never seen by the polled state before its
// key event has run, and the program's usual order (the key event, then the poll that acts and
// removes the state) makes each press act once. Update does not read the system itself; it
// folds in what the window has delivered (the loop, or PumpEvents in a blocking screen).
// Controllers plugged in while the game runs are opened at the next Update.
class SdlInput : public Input {
 public:
  SdlInput() = default;
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void Update() override;
  bool Down(InputState state) const override { return latch_.Down(state); }
  bool NewPress(InputState state) const override { return latch_.NewPress(state); }
  void Remove(InputState state) override { latch_.Remove(state); }
  bool PadAttached() const override { return !pads_.empty(); }

  // One event as the window dispatches it.
  void Take(const SDL_Event& event);

 private:
  // A key or a pad's button or stick direction, which may be down or up by itself.
  using Source = std::int64_t;
  void Change(Source source, int virtualKey, bool down);
  void OpenControllers();

  InputLatch latch_;
  std::map<Source, InputState> down_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::map<SDL_JoystickID, StickTracker> sticks_;
  bool lookForPads_ = true;
};

}  // namespace quarrion::platform
