// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/assets/pictures/image.h"

namespace quarrion::assets {

inline constexpr int kEditorPaletteCount = 12;  // one per element code 0..11

// The editor's palette pictures, by element code: opaque 32x32 pictures, the shared ones taken
// from the game's cave pictures with their see-through parts shown as the black of a hole.
std::array<Picture, kEditorPaletteCount> MakeEditorPalette(const PictureSet& cave);

}  // namespace quarrion::assets
