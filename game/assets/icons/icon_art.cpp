// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/icons/icon_art.h"

#include <algorithm>
#include <cmath>

namespace quarrion::assets {
namespace {

// A picture at its own size, its transparent colour see-through.
Icon FromPicture(const Picture& picture) {
  // The side is the picture's width: a taller picture loses the rows past it, and a flatter one
  // leaves its lower rows at zero, which is transparent.
  const Image& image = picture.image;
  Icon icon{image.width, std::vector<std::uint8_t>(static_cast<std::size_t>(image.width * image.width * 4))};
  for (int y = 0; y < image.width && y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      const bool clear = picture.transparent && c == *picture.transparent;
      std::uint8_t* p = icon.pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = clear ? 0 : 255;
    }
  }
  return icon;
}

// Draws top over bottom where top is opaque (pictures have no partial transparency).
void Overlay(Icon& bottom, const Icon& top, int left, int upper) {
  for (int y = 0; y < top.size; ++y) {
    for (int x = 0; x < top.size; ++x) {
      const std::uint8_t* src = top.pixel(x, y);
      const int bx = left + x, by = upper + y;
      // Pixels that fall outside bottom are skipped, so the offsets may be negative or let top
      // overhang.
      if (src[3] == 0 || bx < 0 || by < 0 || bx >= bottom.size || by >= bottom.size) continue;
      std::copy(src, src + 4, bottom.pixel(bx, by));
    }
  }
}

Icon Blank(int size) {
  return Icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
}

}  // namespace

Icon Resample(const Icon& source, int size) {
  Icon out = Blank(size);
  // Source pixels per output pixel, below 1 when enlarging.
  const double scale = static_cast<double>(source.size) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Average the source area under this pixel, weighting colour by alpha.
      const double x0 = x * scale, x1 = (x + 1) * scale, y0 = y * scale, y1 = (y + 1) * scale;
      double sum[4] = {0, 0, 0, 0}, area = 0;
      // Each source pixel counts by its overlap with the output pixel. Going from 4 to 3, output
      // pixel 1 spans 1.33 to 2.67 and takes 0.67 each of source pixels 1 and 2. The test against
      // source.size keeps a rounded-up end from reading past the last row.
      for (int sy = static_cast<int>(y0); sy < std::ceil(y1) && sy < source.size; ++sy) {
        const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < std::ceil(x1) && sx < source.size; ++sx) {
          const double w = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
          const std::uint8_t* p = source.pixel(sx, sy);
          const double a = p[3] / 255.0;
          for (int c = 0; c < 3; ++c) sum[c] += w * a * p[c];
          sum[3] += w * a;
          area += w;
        }
      }
      std::uint8_t* d = out.pixel(x, y);
      for (int c = 0; c < 3; ++c) {
        // Dividing by the summed alpha weight undoes the weighting above. A wholly transparent
        // area has no weight and becomes black instead of dividing by zero.
        d[c] = sum[3] > 0 ? static_cast<std::uint8_t>(std::lround(sum[c] / sum[3])) : 0;
      }
      d[3] = static_cast<std::uint8_t>(std::lround(255.0 * sum[3] / area));
    }
  }
  return out;
}

void RoundCorners(Icon& icon, double radius) {
  const double size = icon.size;
  for (int y = 0; y < icon.size; ++y) {
    for (int x = 0; x < icon.size; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
          // Distance into the corner square beyond the straight edges.
          const double dx = std::max({radius - px, px - (size - radius), 0.0});
          const double dy = std::max({radius - py, py - (size - radius), 0.0});
          // Along a straight edge one distance is zero and the other below the radius, so only
          // samples near a corner can fail.
          inside += dx * dx + dy * dy <= radius * radius;
        }
      }
      std::uint8_t* p = icon.pixel(x, y);
      // Scales the alpha already there, so transparent pixels stay so. With 5 of 16 samples
      // inside, 255 becomes 79.
      p[3] = static_cast<std::uint8_t>(p[3] * inside / 16);
    }
  }
}

Icon GameIcon(const Picture& sand, const Picture& hero, int size) {
  Icon tile = FromPicture(sand);
  Overlay(tile, FromPicture(hero), 0, 0);
  Icon icon = Resample(tile, size);
  // Rounding comes after scaling, so the curve is smoothed at the icon's final pixels.
  RoundCorners(icon, size / 6.0);
  return icon;
}

Icon EditorIcon(const Picture (&cells)[4], int size) {
  // Drawn at twice the cell size so the grid lines stay one cell-pixel wide, then scaled.
  const int cell = cells[0].image.width;
  Icon grid = Blank(cell * 2);
  // Cells 0 and 1 form the upper row, 2 and 3 the lower. The offsets rely on all four being as
  // wide as the first.
  for (int i = 0; i < 4; ++i) Overlay(grid, FromPicture(cells[i]), (i % 2) * cell, (i / 2) * cell);
  for (int t = 0; t < grid.size; ++t) {
    for (int line : {cell - 1, cell}) {
      for (std::uint8_t* p : {grid.pixel(line, t), grid.pixel(t, line)}) {
        p[0] = p[1] = p[2] = 40, p[3] = 255;
      }
    }
  }
  Icon icon = Resample(grid, size);
  RoundCorners(icon, size / 8.0);
  return icon;
}

}  // namespace quarrion::assets
