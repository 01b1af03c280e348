// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace quarrion::assets::text {

// A grid of coverage values from 0 (empty) to 1 (fully inked). The text pictures are drawn as masks
// at a supersampled resolution, combined in layers and only then reduced to pixels.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<float> values;

  Mask() = default;
  Mask(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w * h), 0.0f) {}

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  float& at(int x, int y) { return values[static_cast<std::size_t>(y * width + x)]; }
  float at(int x, int y) const { return values[static_cast<std::size_t>(y * width + x)]; }
  // 0 outside the grid, so that shifted and resampled masks fade to empty at their borders.
  float get(int x, int y) const { return contains(x, y) ? at(x, y) : 0.0f; }
  // Bilinear sample at a position in pixel units (pixel centres at +0.5).
  float sample(float x, float y) const;
};

// Euclidean distance, in grid pixels, from every pixel to the nearest pixel whose coverage is at
// least one half; 0 on the ink itself. Outlines, glows and bevels are thresholds of it.
std::vector<float> DistanceToInk(const Mask& mask);

// The same distance measured from the empty pixels: how deep each pixel lies inside the ink.
std::vector<float> DepthInsideInk(const Mask& mask);

// Pixels within `radius` of the ink (the ink included), as a hard 0/1 mask.
Mask Grown(const Mask& mask, float radius);

Mask Shifted(const Mask& mask, int dx, int dy);

// A rectangle of a mask's pixels.
struct Region {
  int left = 0, top = 0, width = 0, height = 0;
};

// The smallest region holding every covered pixel, widened by `margin` on each side and kept inside
// the mask; empty when nothing is covered.
Region CoveredRegion(const Mask& mask, int margin);
Mask Cropped(const Mask& mask, const Region& region);

// Union (per-pixel maximum) of two masks of the same size.
Mask Joined(const Mask& a, const Mask& b);

}  // namespace quarrion::assets::text
