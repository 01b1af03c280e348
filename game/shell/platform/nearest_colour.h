// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/shell/platform/dxdraw.h"

namespace quarrion::platform {

// The palette entry closest to `colour` (least squared distance in RGB); of equally close
// entries the lowest. A colour in the palette maps to its own first entry.
std::uint8_t NearestEntry(const Palette& palette, Rgb colour);

}  // namespace quarrion::platform
