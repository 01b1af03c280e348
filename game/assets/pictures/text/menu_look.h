// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/assets/pictures/text/text_style.h"

namespace quarrion::assets::text {

// The two dresses of every menu word: resting, and selected (hotter face, fiery glow). A selected
// word's glow reaches beyond the resting word's rim and shadow, so drawn over it, it hides it.
TextStyle RestingMenuStyle();
TextStyle SelectedMenuStyle();

// The palette of menu pictures in either dress.
const Palette& MenuPalette();

// Room a menu word keeps free around its ink: rim and glow, plus a pixel.
inline constexpr float kMenuMargin = 6.0f;

}  // namespace quarrion::assets::text
