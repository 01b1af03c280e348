// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quarrion::assets {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture being drawn: opaque RGB pixels, row by row. Pixels equal to the picture's transparent
// colour are see-through when the game draws it.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  Image() = default;
  Image(int w, int h, Rgb fill) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), fill) {}

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  void set(int x, int y, Rgb c) {
    if (contains(x, y)) at(x, y) = c;
  }
};

// One numbered picture of the game's image list: the image and its own transparent colour
// (nothing for an opaque picture such as sand).
struct Picture {
  Image image;
  std::optional<Rgb> transparent;
};

inline constexpr int kPictureCount = 173;  // indices 0..172

// Every picture of the image list, by index. An index no screen uses stays empty; the writer turns
// it into a small empty transparent picture.
using PictureSet = std::array<std::optional<Picture>, kPictureCount>;

// The colour every transparent picture uses for its see-through pixels: fuchsia, one of the 16
// standard colours of the game's palette, so that it costs nothing of the colour budget.
inline constexpr Rgb kTransparent{255, 0, 255};

}  // namespace quarrion::assets
