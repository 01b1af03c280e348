// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "game/assets/pictures/image.h"
#include "game/assets/pictures/text/colour_ramps.h"
#include "game/assets/pictures/text/mask.h"

namespace quarrion::assets::text {

// A picture being painted in layers at `scale` times its final size. Each layer is a coverage mask
// and a colour; the layers are mixed with premultiplied alpha and reduced to pixels only at the
// end, which gives smooth edges inside a picture whose see-through pixels are all-or-nothing.
class Painting {
 public:
  Painting(int width, int height, int scale);

  int width() const { return width_; }
  int height() const { return height_; }
  int scale() const { return scale_; }
  int hiWidth() const { return width_ * scale_; }
  int hiHeight() const { return height_ * scale_; }
  Mask EmptyMask() const { return Mask(hiWidth(), hiHeight()); }

  // Lays a colour over the painting where the mask covers it. `colourAt(x, y)` is asked only for
  // covered supersampled pixels.
  template <typename ColourAt>
  void Paint(const Mask& coverage, ColourAt colourAt) {
    PaintAt(coverage, 0, 0, colourAt);
  }
  // The same for a mask covering only the part of the painting from (left, top) on; `colourAt` is
  // asked with the mask's own coordinates.
  template <typename ColourAt>
  void PaintAt(const Mask& coverage, int left, int top, ColourAt colourAt) {
    for (int y = 0; y < coverage.height; ++y)
      for (int x = 0; x < coverage.width; ++x) {
        const float alpha = coverage.at(x, y);
        if (alpha > 0) Lay(left + x, top + y, colourAt(x, y), alpha);
      }
  }
  void PaintFlat(const Mask& coverage, Rgbf colour) {
    Paint(coverage, [&](int, int) { return colour; });
  }

  // The finished picture: pixels covered less than half become see-through (kTransparent), the
  // others take the nearest colour of the palette.
  Picture Resolve(const Palette& palette) const;
  // The same for a picture without see-through pixels, such as a background tile.
  Picture ResolveOpaque(const Palette& palette) const;

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };
  void Lay(int x, int y, Rgbf colour, float alpha);
  Premultiplied Reduced(int x, int y) const;

  int width_, height_, scale_;
  std::vector<Premultiplied> hi_;
};

}  // namespace quarrion::assets::text
