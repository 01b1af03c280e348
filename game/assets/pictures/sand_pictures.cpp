// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/cave_colours.h"

namespace quarrion::assets::art {
namespace {

// Sides of a cell that are not sand, as the world's sand mask counts them.
constexpr int kUp = 1, kRight = 2, kDown = 4, kLeft = 8;

// The world's sand frame 1..9 and the sides it stands for, with the picture drawn for it.
struct SandShape {
  int frame;
  int wornSides;
  int picture;
};
constexpr std::array<SandShape, 9> kSandShapes{{
    {1, kUp | kLeft, 40},
    {2, kUp | kRight, 48},
    {3, kRight | kDown, 49},
    {4, kDown | kLeft, 79},
    {5, kUp | kDown | kLeft, 96},
    {6, kUp | kRight | kLeft, 97},
    {7, kUp | kRight | kDown, 98},
    {8, kRight | kDown | kLeft, 99},
    {9, kUp | kRight | kDown | kLeft, 158},
}};

// Loose earth with grains and a few pebbles; the noise repeats every 32 pixels so that a field of
// sand shows no seams.
double EarthLevel(int x, int y) {
  const double broad = PeriodicNoise(x, y, 8, 4, 11);
  const double fine = PeriodicNoise(x, y, 4, 8, 12);
  const double grain = Hash(x, y, 13);
  return 0.30 + 0.30 * broad + 0.16 * fine + (grain > 0.93 ? 0.22 : 0) - (grain < 0.07 ? 0.2 : 0);
}

struct Pebble {
  double x, y, rx, ry;
};
constexpr std::array<Pebble, 5> kPebbles{{
    {7.5, 8.5, 2.2, 1.6}, {22.5, 5.5, 1.5, 1.2}, {25.5, 21.5, 2.6, 1.9}, {10.5, 25.5, 1.6, 1.3}, {17.5, 15.5, 1.2, 1.0}}};

Image SandField() {
  Image image(kCell, kCell, Rgb{});
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) image.at(x, y) = kEarth.Lit(EarthLevel(x, y), x, y);
  }
  for (const Pebble& p : kPebbles) {
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        const double u = (x + 0.5 - p.x) / p.rx, v = (y + 0.5 - p.y) / p.ry;
        const double d = u * u + v * v;
        if (d <= 1) {
          image.at(x, y) = kEarth.Nearest(0.25 + 0.8 * SphereLight(u, v, 0.4));
        } else if (u > -0.2 && v > -0.2 && d < 1.9) {
          image.at(x, y) = kEarth[1];  // the pebble's shadow, lower right
        }
      }
    }
  }
  return image;
}

// How far in from a worn side the earth is eaten away at position t along that side. The same
// function for every cell, repeating every 32 pixels, so worn edges of neighbours meet.
double WearDepth(int side, double t) { return 2.0 + 3.0 * PeriodicNoise(t, side * 8.0, 6.4, 5, 21 + side); }

// Signed distance of a pixel centre into the remaining earth: below 0 is worn away. Two worn
// sides meeting at a corner round it off.
double DepthInside(int wornSides, double x, double y, int* nearestSide) {
  struct SideDepth {
    int side;
    double depth;
  };
  const std::array<SideDepth, 4> sides{{
      {kUp, y - WearDepth(kUp, x)},
      {kRight, kCell - x - WearDepth(kRight, y)},
      {kDown, kCell - y - WearDepth(kDown, x)},
      {kLeft, x - WearDepth(kLeft, y)},
  }};
  double best = 1e9;
  *nearestSide = 0;
  for (const SideDepth& s : sides) {
    if ((wornSides & s.side) && s.depth < best) {
      best = s.depth;
      *nearestSide = s.side;
    }
  }
  constexpr double kRound = 6;
  for (int i = 0; i < 4; ++i) {
    const SideDepth& a = sides[static_cast<std::size_t>(i)];
    const SideDepth& b = sides[static_cast<std::size_t>((i + 1) % 4)];
    if (!(wornSides & a.side) || !(wornSides & b.side) || a.depth >= kRound || b.depth >= kRound) continue;
    const double da = kRound - a.depth, db = kRound - b.depth;
    best = std::min(best, kRound - std::sqrt(da * da + db * db));
  }
  return best;
}

// Sand with the given sides worn: the earth ends in a crumbled lip, lit where it faces up or left
// and shaded where it faces down or right, with a dark rim against the open cell.
Image WornSand(int wornSides) {
  Image image = SandField();
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      int side = 0;
      const double d = DepthInside(wornSides, x + 0.5, y + 0.5, &side);
      if (d < 0) {
        image.at(x, y) = kTransparent;
      } else if (d < 1) {
        image.at(x, y) = kEarth[side == kUp || side == kLeft ? 2 : 0];
      } else if (d < 2.5) {
        const double level = EarthLevel(x, y) + (side == kUp || side == kLeft ? 0.32 : -0.2);
        image.at(x, y) = kEarth.Lit(level, x, y);
      }
    }
  }
  return image;
}

}  // namespace

void AddSandPictures(PictureSet& pictures) {
  pictures[0] = Opaque(SandField());
  for (const SandShape& shape : kSandShapes) {
    pictures[static_cast<std::size_t>(shape.picture)] = Keyed(WornSand(shape.wornSides));
  }
}

}  // namespace quarrion::assets::art
