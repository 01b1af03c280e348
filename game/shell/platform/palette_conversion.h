// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/indexed_surface.h"

namespace quarrion::platform {

// 32-bit ARGB (alpha full) of every palette entry.
std::array<std::uint32_t, 256> ArgbOfEntries(const Palette& palette);

// Writes `surface` as 32-bit pixels through `argb` into rows of `pitch` bytes: what flip does
// before the picture goes to the screen.
void ConvertToArgb(const IndexedSurface& surface, const std::array<std::uint32_t, 256>& argb, void* pixels,
                   int pitch);

}  // namespace quarrion::platform
