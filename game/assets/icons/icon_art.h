// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "game/assets/pictures/image.h"

namespace quarrion::assets {

// A square desktop icon: straight-alpha RGBA rows.
struct Icon {
  int size = 0;
  std::vector<std::uint8_t> rgba;  // size * size * 4

  std::uint8_t* pixel(int x, int y) { return &rgba[static_cast<std::size_t>((y * size + x) * 4)]; }
  const std::uint8_t* pixel(int x, int y) const {
    return &rgba[static_cast<std::size_t>((y * size + x) * 4)];
  }
};

// The sizes the desktop asks for.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The game's icon: the hero standing on a tile of sand, drawn from the game's own pictures.
Icon GameIcon(const Picture& sand, const Picture& hero, int size);

// The editor's icon: four cells of the editor's palette in a 2x2 grid with grid lines between them.
Icon EditorIcon(const Picture (&cells)[4], int size);

// Scales a square icon to size with a box filter (exact pixel repetition at whole factors).
Icon Resample(const Icon& source, int size);

// Makes the corners transparent with a rounded outline, smoothed over 4x4 samples a pixel.
void RoundCorners(Icon& icon, double radius);

}  // namespace quarrion::assets
