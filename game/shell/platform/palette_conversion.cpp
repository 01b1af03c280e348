// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/palette_conversion.h"

#include <bit>
#include <cstring>

namespace quarrion::platform {

// Turns indexed pixels into 32-bit ones in two steps: the palette is packed into a table of ARGB
// words, then each index is looked up there, so no colour is computed per pixel.
std::array<std::uint32_t, 256> ArgbOfEntries(const Palette& palette) {
  std::array<std::uint32_t, 256> argb{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const Rgb c = palette[i];
    argb[i] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
  }
  return argb;
}

void ConvertToArgb(const IndexedSurface& surface, const std::array<std::uint32_t, 256>& argb, void* pixels,
                   int pitch) {
  for (int y = 0; y < surface.height; ++y) {
    const std::uint8_t* src = surface.row(y);
    // `pitch` counts bytes and may exceed the row's pixels, so the step is taken before the cast.
    auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
    int x = 0;
    // One load for eight indices; the shifts take them in memory order on little-endian machines.
    if constexpr (std::endian::native == std::endian::little)
      for (; x + 8 <= surface.width; x += 8) {
        std::uint64_t eight;
        // `src + x` need not be aligned for a 64-bit load; memcpy allows that.
        std::memcpy(&eight, src + x, 8);
        for (int i = 0; i < 8; ++i) dst[x + i] = argb[(eight >> (8 * i)) & 0xFFu];
      }
    // The rest of the row: five pixels of a width of 13, or the whole row on big-endian machines.
    for (; x < surface.width; ++x) dst[x] = argb[src[x]];
  }
}

}  // namespace quarrion::platform
