// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "game/shell/platform/input.h"

namespace quarrion::platform {

// The virtual-key code of an SDL key; vk::kUnassigned for a key without one.
int VirtualKeyFor(SDL_Keycode key);

// The key a pad button stands for: the D-pad for the arrows, A Space, B and Back Escape,
// Start Enter, X P, Y I.
std::optional<int> VirtualKeyForPadButton(SDL_GameControllerButton button);

// Turns the left stick's axis readings into arrow presses and releases: past a third of its
// travel the stick holds that direction. One tracker per pad.
class StickTracker {
 public:
  // The arrows (virtual keys) that went down (true) or up (false) with this reading.
  std::vector<std::pair<int, bool>> Move(SDL_GameControllerAxis axis, Sint16 value);
  // Directions held now, as input states.
  bool Holds(InputState state) const;

 private:
  int x_ = 0, y_ = 0;  // -1, 0 or 1
};

}  // namespace quarrion::platform
