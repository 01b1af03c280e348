#include "game/shell/platform/sdl/sdl_input.h"

#include "game/shell/platform/virtual_keys.h"

namespace quarrion::platform {
namespace {

constexpr std::pair<InputState, SDL_Keycode> kStateKeys[] = {
    {InputState::kUp, SDLK_UP},           {InputState::kDown, SDLK_DOWN},     {InputState::kLeft, SDLK_LEFT},
    {InputState::kRight, SDLK_RIGHT},     {InputState::kButton1, SDLK_SPACE}, {InputState::kButton2, SDLK_RETURN},
    {InputState::kButton2, SDLK_KP_ENTER}, {InputState::kButton3, SDLK_ESCAPE}, {InputState::kButton4, SDLK_TAB},
    {InputState::kButton5, SDLK_p},       {InputState::kButton6, SDLK_i},
};

bool IsAltEnter(const SDL_KeyboardEvent& key) {
  return (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

SdlInput::SdlInput() { SDL_AddEventWatch(&SdlInput::Watch, this); }

SdlInput::~SdlInput() {
  SDL_DelEventWatch(&SdlInput::Watch, this);
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

int SdlInput::Watch(void* self, SDL_Event* event) {
  static_cast<SdlInput*>(self)->Take(*event);
  return 0;
}

void SdlInput::Change(int virtualKey, bool down) {
  if (auto state = StateForKey(virtualKey)) down ? latch_.Pressed(*state) : latch_.Released(*state);
}

void SdlInput::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) break;
      if (IsAltEnter(event.key)) {
        latch_.Ignore(InputState::kButton2);  // the window's full-screen switch, not Enter
        break;
      }
      if (auto key = VirtualKeyFor(event.key.keysym.sym)) Change(*key, true);
      break;
    case SDL_KEYUP:
      if (auto key = VirtualKeyFor(event.key.keysym.sym)) Change(*key, false);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto key = VirtualKeyForPadButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)))
        Change(*key, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      for (auto [key, down] : sticks_[event.caxis.which].Move(static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                                               event.caxis.value))
        Change(key, down);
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
    SDL_GameControllerClose(it->second);
    sticks_.erase(it->first);
    it = pads_.erase(it);
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    if (pads_.count(id) != 0) continue;
    if (SDL_GameController* pad = SDL_GameControllerOpen(i)) pads_[id] = pad;
  }
}

bool SdlInput::PadHolds(InputState state) const {
  const int key = KeyForState(state);
  for (const auto& [id, pad] : pads_) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
      auto button = static_cast<SDL_GameControllerButton>(b);
      if (VirtualKeyForPadButton(button) == key && SDL_GameControllerGetButton(pad, button) != 0) return true;
    }
    auto stick = sticks_.find(id);
    if (stick != sticks_.end() && stick->second.Holds(state)) return true;
  }
  return false;
}

void SdlInput::Update() {
  SDL_PumpEvents();
  if (lookForPads_) OpenControllers();
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  std::array<bool, kInputStateCount> held{};
  for (auto [state, key] : kStateKeys) {
    const SDL_Scancode code = SDL_GetScancodeFromKey(key);
    if (code < count && keys[code] != 0) held[static_cast<std::size_t>(state)] = true;
  }
  for (int s = 0; s < kInputStateCount; ++s)
    if (PadHolds(static_cast<InputState>(s))) held[static_cast<std::size_t>(s)] = true;
  latch_.Update(held);
}

}  // namespace quarrion::platform
