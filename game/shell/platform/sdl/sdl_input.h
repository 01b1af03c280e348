#pragma once

#include <SDL.h>

#include <map>

#include "game/shell/platform/input.h"
#include "game/shell/platform/input_latch.h"
#include "game/shell/platform/sdl/sdl_keys.h"

namespace quarrion::platform {

// The keyboard-state component on SDL: the keyboard state array and every game controller,
// with the same states for both. Presses and releases are taken from the event stream as SDL
// reads it (an event watch, which runs while events are pumped, also inside blocking screens),
// so a press is seen once however the window later dispatches its event. Controllers plugged in
// while the game runs are opened at the next Update.
class SdlInput : public Input {
 public:
  SdlInput();
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void Update() override;
  bool Down(InputState state) const override { return latch_.Down(state); }
  void Remove(InputState state) override { latch_.Remove(state); }

 private:
  static int Watch(void* self, SDL_Event* event);
  void Take(const SDL_Event& event);
  void Change(int virtualKey, bool down);
  void OpenControllers();
  bool PadHolds(InputState state) const;

  InputLatch latch_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  std::map<SDL_JoystickID, StickTracker> sticks_;
  bool lookForPads_ = true;
};

}  // namespace quarrion::platform
