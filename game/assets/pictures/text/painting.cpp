// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/painting.h"

namespace quarrion::assets::text {

// Stacks colour layers on a grid scale_ times finer than the picture in each direction, then
// averages them down to palette pixels. Lay mixes one sample, Reduced averages the block of
// samples under one final pixel, and the two Resolve methods turn those averages into a picture.
// Layers must be painted from back to front, since each covers what was laid before.
Painting::Painting(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale),
      hi_(static_cast<std::size_t>(width * scale * height * scale)) {}

// The index is not checked, so a mask placed by PaintAt must lie wholly inside the grid.
void Painting::Lay(int x, int y, Rgbf colour, float alpha) {
  Premultiplied& p = hi_[static_cast<std::size_t>(y * hiWidth() + x)];
  const float keep = 1 - alpha;
  p.r = colour.r * alpha + p.r * keep;
  p.g = colour.g * alpha + p.g * keep;
  p.b = colour.b * alpha + p.b * keep;
  p.a = alpha + p.a * keep;
}

Painting::Premultiplied Painting::Reduced(int x, int y) const {
  Premultiplied sum;
  for (int sy = 0; sy < scale_; ++sy)
    for (int sx = 0; sx < scale_; ++sx) {
      const Premultiplied& p = hi_[static_cast<std::size_t>((y * scale_ + sy) * hiWidth() + x * scale_ + sx)];
      sum.r += p.r;
      sum.g += p.g;
      sum.b += p.b;
      sum.a += p.a;
    }
  const float n = float(scale_ * scale_);
  return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

Picture Painting::Resolve(const Palette& palette) const {
  Picture picture{Image(width_, height_, kTransparent), kTransparent};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Premultiplied p = Reduced(x, y);
      // Edge pixels keep the colour of what covers them rather than fading toward the key colour.
      if (p.a >= 0.5f) picture.image.at(x, y) = palette.Nearest({p.r / p.a, p.g / p.a, p.b / p.a});
    }
  return picture;
}

Picture Painting::ResolveOpaque(const Palette& palette) const {
  Picture picture{Image(width_, height_, kBlack), std::nullopt};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Premultiplied p = Reduced(x, y);
      // The colour is not divided by alpha here, so partly covered pixels darken toward black.
      picture.image.at(x, y) = palette.Nearest({p.r, p.g, p.b});
    }
  return picture;
}

}  // namespace quarrion::assets::text
