// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/direction.h"
#include "game/shell/platform/input.h"

namespace quarrion::platform {

// The direction states in the order the menus and play test them: when several are down (or
// newly pressed), the last wins.
struct DirectionKey {
  InputState state;
  Direction direction;
};
inline constexpr DirectionKey kDirectionKeys[] = {
    {InputState::kLeft, Left},
    {InputState::kRight, Right},
    {InputState::kUp, Up},
    {InputState::kDown, Down},
};

}  // namespace quarrion::platform
