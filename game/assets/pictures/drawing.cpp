// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quarrion::assets::art {
namespace {

// The subtraction is done in int, so a falling channel works too; t within 0..1 keeps the result
// in a byte.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// Flat at both 0 and 1, so neighbouring noise cells join without a crease.
double Smooth(double t) { return t * t * (3 - 2 * t); }

// The remainder of a negative number is negative in C++, so the period is added back: -1 with
// period 4 gives 3.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

}  // namespace

// Spreads count shades evenly over the keys, of which there must be at least two. With 5 keys and
// 8 shades, shade 1 lies at t = 4/7, between the first two keys.
Ramp::Ramp(std::initializer_list<Rgb> keys, int count) {
  const std::vector<Rgb> k(keys);
  for (int i = 0; i < count; ++i) {
    const double t = count == 1 ? 0 : static_cast<double>(i) / (count - 1) * (k.size() - 1);
    // The last shade lands exactly on the last key; the limit keeps seg + 1 inside the list and
    // leaves f at 1.
    const std::size_t seg = std::min(static_cast<std::size_t>(t), k.size() - 2);
    const double f = t - static_cast<double>(seg);
    const Rgb a = k[seg], b = k[seg + 1];
    shades_.push_back(Rgb{Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f)});
  }
}

// Out-of-range indices give the darkest or brightest end instead of failing.
Rgb Ramp::operator[](int i) const { return shades_[static_cast<std::size_t>(std::clamp(i, 0, size() - 1))]; }

// Dithers between two neighbouring shades. Level 0.5 on 8 shades scales to 3.5, so half the pixels
// of a 4 by 4 tile take shade 4 and the rest shade 3. At level 1 the fraction is 0, which is below
// every threshold, so low + 1 is not reached.
Rgb Ramp::Lit(double level, int x, int y) const {
  const double scaled = std::clamp(level, 0.0, 1.0) * (size() - 1);
  const int low = static_cast<int>(scaled);
  return (*this)[scaled - low > Bayer(x, y) ? low + 1 : low];
}

Rgb Ramp::Nearest(double level) const {
  return (*this)[static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * (size() - 1)))];
}

Image Blank(int width, int height) { return Image(width, height, kTransparent); }
Picture Keyed(Image image) { return Picture{std::move(image), kTransparent}; }
Picture Opaque(Image image) { return Picture{std::move(image), std::nullopt}; }

// Outside the image counts as clear, which lets Outline and DrawBlob test neighbours at the border
// without a check of their own.
bool IsClear(const Image& image, int x, int y) {
  return !image.contains(x, y) || image.at(x, y) == kTransparent;
}

void FillRect(Image& image, int x, int y, int w, int h, Rgb colour) {
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) image.set(i, j, colour);
  }
}

void DrawLine(Image& image, double x0, double y0, double x1, double y1, Rgb colour) {
  // One step more than the longer side needs, so the line has no holes and the division below is
  // valid even when both ends coincide.
  const int steps = static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    // Rounds down rather than toward zero, so -0.5 falls in pixel -1 and not on the visible edge.
    image.set(static_cast<int>(std::floor(x0 + (x1 - x0) * t)),
              static_cast<int>(std::floor(y0 + (y1 - y0) * t)), colour);
  }
}

void DrawThickLine(Image& image, double x0, double y0, double x1, double y1, double radius, Rgb colour) {
  // The tiny minimum lets a line of no length through without dividing by zero; FillDisc depends
  // on it.
  const double dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-9);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      // Nearest point of the segment to the pixel's centre. Clamping it to the ends gives the line
      // round caps.
      const double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
      const double ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= radius * radius) image.at(x, y) = colour;
    }
  }
}

void FillDisc(Image& image, double cx, double cy, double radius, Rgb colour) {
  DrawThickLine(image, cx, cy, cx, cy, radius, colour);
}

void Outline(Image& image, Rgb colour) {
  // Neighbours are read from the copy; otherwise freshly painted outline pixels would count as
  // drawing and the colour would spread. The outline lies outside the shape, one pixel thick, and
  // skips diagonal contacts.
  const Image before = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!IsClear(before, x, y)) continue;
      if (!IsClear(before, x - 1, y) || !IsClear(before, x + 1, y) || !IsClear(before, x, y - 1) ||
          !IsClear(before, x, y + 1)) {
        image.at(x, y) = colour;
      }
    }
  }
}

Image MirrorX(const Image& image) {
  Image out = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) out.at(x, y) = image.at(image.width - 1 - x, y);
  }
  return out;
}

void Overlay(Image& target, const Image& source, int dx, int dy) {
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (source.at(x, y) != kTransparent) target.set(x + dx, y + dy, source.at(x, y));
    }
  }
}

double Hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, so large or negative coordinates still give a
  // repeatable value.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 24 bits over 2^24: at least 0 and always below 1.
  return (h & 0xFFFFFFu) / static_cast<double>(0x1000000);
}

// Blends the hashes of the four surrounding grid corners. Wrapping the corners makes the pattern
// repeat every period * cellSize pixels: with cells of 8 and period 4, x = 32 matches x = 0.
double PeriodicNoise(double x, double y, double cellSize, int period, int seed) {
  const double gx = x / cellSize, gy = y / cellSize;
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  const double fx = Smooth(gx - ix), fy = Smooth(gy - iy);
  auto corner = [&](int i, int j) { return Hash(Wrap(ix + i, period), Wrap(iy + j, period), seed); };
  const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fx;
  const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fx;
  return top + (bottom - top) * fy;
}

double Bayer(int x, int y) {
  static constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Thresholds run from 1/32 to 31/32 and the tile repeats every four pixels. The half keeps them
  // off 0 and 1.
  return (kOrder[y & 3][x & 3] + 0.5) / 16.0;
}

double SphereLight(double u, double v, double shine) {
  // u and v are the surface normal's screen part and z completes it to unit length; past the rim z
  // is held at 0.
  const double z = std::sqrt(std::max(0.0, 1 - u * u - v * v));
  constexpr double lx = -0.55, ly = -0.62, lz = 0.56;  // already of unit length
  const double diffuse = std::max(0.0, u * lx + v * ly + z * lz);
  // Half-way vector between the light and the viewer (0, 0, 1).
  const double hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  // The high power keeps the highlight small. The sum may exceed 1 when shine is large; Ramp::Lit
  // clamps it.
  const double highlight = std::pow(std::max(0.0, (u * hx + v * hy + z * hz) / hl), 28);
  return 0.12 + 0.78 * diffuse + shine * highlight;
}

namespace {

// The point's offset from the blob's centre in units of its radii, along its own axes.
void BlobOffset(const Blob& blob, double x, double y, double* u, double* v) {
  // Turns the offset back by the blob's angle before dividing by the radii, so the tilted ellipse
  // becomes a unit circle.
  const double dx = x - blob.cx, dy = y - blob.cy, c = std::cos(blob.angle), s = std::sin(blob.angle);
  *u = (dx * c + dy * s) / blob.rx;
  *v = (-dx * s + dy * c) / blob.ry;
}

}  // namespace

bool InsideBlob(const Blob& blob, double x, double y) {
  double u = 0, v = 0;
  BlobOffset(blob, x, y, &u, &v);
  return u * u + v * v <= 1;
}

void DrawBlob(Image& image, const Blob& blob, std::optional<Rgb> edge) {
  const Image before = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!InsideBlob(blob, x + 0.5, y + 0.5)) continue;
      bool bordersOld = false;
      static constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (const auto& s : kSides) {
        const int nx = x + s[0], ny = y + s[1];
        // Only blob pixels that touch earlier drawing get the edge colour; against clear
        // background the blob keeps its shading. Without an edge colour bordersOld stays false, so
        // the empty optional is not read.
        if (edge && !InsideBlob(blob, nx + 0.5, ny + 0.5) && !IsClear(before, nx, ny)) bordersOld = true;
      }
      double u = 0, v = 0;
      BlobOffset(blob, x + 0.5, y + 0.5, &u, &v);
      // Light the surface normal in screen directions: the offset turned back by the angle.
      const double c = std::cos(blob.angle), s = std::sin(blob.angle);
      // Without this turn the lit side would rotate with the blob instead of staying at the upper
      // left.
      const double su = u * c - v * s, sv = u * s + v * c;
      image.at(x, y) = bordersOld ? *edge : blob.ramp->Lit(SphereLight(su, sv, blob.shine) + blob.bright, x, y);
    }
  }
}

}  // namespace quarrion::assets::art
