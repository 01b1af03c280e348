// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_input.h"

#include "game/shell/platform/virtual_keys.h"

namespace quarrion::platform {
namespace {

// Turns SDL key and pad events into input states. Take gives a key, button or stick direction its
// own source number, and Change keeps in down_ the state that source holds, telling the latch only
// of real changes. Update marks the states found in down_, so a state shared by two sources stays
// marked until both are up.
bool IsEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

// Keys are their keycodes; a pad's buttons and stick directions lie above them, by pad.
constexpr std::int64_t kPadSources = std::int64_t{1} << 32;
// Buttons use their own number as the part, and stick directions use 128 plus the virtual key, so
// the two do not meet. Pad 2, part 3 gives 2^32 + 515; keycodes are 32-bit and stay below.
std::int64_t PadSource(SDL_JoystickID pad, int part) { return kPadSources + std::int64_t{pad} * 256 + part; }

}  // namespace

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void SdlInput::Change(Source source, int virtualKey, bool down) {
  auto state = StateForKey(virtualKey);
  if (!state) return;
  // emplace fails for a source already down, so a held key's auto-repeat is not a second press.
  if (down && down_.emplace(source, *state).second) latch_.Pressed(*state);
  if (!down && down_.erase(source) != 0) latch_.Released(*state);
}

void SdlInput::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int key = VirtualKeyFor(event.key.keysym.sym);
      const bool down = event.type == SDL_KEYDOWN;
      // Must be looked up before Change records the key, or a first press would look like a
      // repeat.
      const bool fresh = down && down_.count(event.key.keysym.sym) == 0;
      Change(event.key.keysym.sym, key, down);
      // Alt+Enter is the window's full-screen switch: it gives no Enter state until released.
      if (fresh && IsEnter(event.key.keysym.sym) && (event.key.keysym.mod & KMOD_ALT) != 0)
        latch_.Ignore(InputState::kButton2);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto key = VirtualKeyForPadButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)))
        Change(PadSource(event.cbutton.which, event.cbutton.button), *key, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // One reading can bring two changes: a stick thrown from left to right releases Left, then
      // presses Right.
      for (auto [key, down] : sticks_[event.caxis.which].Move(static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                                               event.caxis.value))
        Change(PadSource(event.caxis.which, 128 + key), key, down);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      lookForPads_ = true;
      break;
    default:
      break;
  }
}

void SdlInput::OpenControllers() {
  lookForPads_ = false;
  for (auto it = pads_.begin(); it != pads_.end();) {
    if (SDL_GameControllerGetAttached(it->second)) {
      ++it;
      continue;
    }
    // A pad pulled out lets go of everything it held.
    for (int part = 0; part < 256; ++part) {
      auto held = down_.find(PadSource(it->first, part));
      if (held == down_.end()) continue;
      latch_.Released(held->second);
      down_.erase(held);
    }
    SDL_GameControllerClose(it->second);
    sticks_.erase(it->first);
    it = pads_.erase(it);
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // Device indexes shift as pads come and go; the instance id stays with the connection and is
    // what the events carry.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    if (pads_.count(id) != 0) continue;
    if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_[id] = pad;
  }
}

void SdlInput::Update() {
  // Pads are checked before the states are gathered, so a removed pad's sources no longer count as
  // held.
  if (lookForPads_) OpenControllers();
  std::array<bool, kInputStateCount> held{};
  for (const auto& [source, state] : down_) held[static_cast<std::size_t>(state)] = true;
  latch_.Update(held);
}

}  // namespace quarrion::platform
