// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/cave_colours.h"

namespace quarrion::assets::art {
namespace {

struct Point {
  double x, y;  // 0..1 across the gem's box
};

// The cut seen from the front: a table and four crown facets above the girdle, four pavilion
// facets narrowing to the point below. Each facet has its brightness under the light from the
// upper left.
struct Facet {
  Point a, b, c;
  double level;
};
constexpr Point kG0{0, 0.32}, kG1{0.25, 0.32}, kG2{0.5, 0.32}, kG3{0.75, 0.32}, kG4{1, 0.32};
constexpr Point kT0{0.26, 0}, kT1{0.74, 0}, kCulet{0.5, 1};
constexpr std::array<Facet, 9> kFacets{{
    {kG0, kT0, kG1, 0.78},    // left bezel
    {kT0, kG2, kG1, 0.62},    // left star
    {kT0, kT1, kG2, 0.92},    // table
    {kT1, kG3, kG2, 0.55},    // right star
    {kT1, kG4, kG3, 0.38},    // right bezel
    {kG0, kG1, kCulet, 0.5},  // pavilion, left to right
    {kG1, kG2, kCulet, 0.7},
    {kG2, kG3, kCulet, 0.3},
    {kG3, kG4, kCulet, 0.16},
}};

double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Point p, const Facet& f) {
  const double d1 = Cross(f.a, f.b, p), d2 = Cross(f.b, f.c, p), d3 = Cross(f.c, f.a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// Where the glint sits in each of the four frames (gem box units), and how far its rays reach.
struct Glint {
  double x, y, reach;
};
constexpr std::array<Glint, 4> kGlints{{{0.3, 0.06, 0.5}, {0.62, 0.3, 0.3}, {0.9, 0.3, 0.62}, {0.36, 0.55, 0.26}}};

void DrawGlint(Image& image, double x, double y, double reach) {
  image.set(static_cast<int>(x), static_cast<int>(y), kWhite);
  for (int step = 1; step <= static_cast<int>(reach); ++step) {
    const Rgb c = step <= reach / 2 ? kWhite : kGem[5];
    for (const auto& d : {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}}) {
      image.set(static_cast<int>(x) + d[0] * step, static_cast<int>(y) + d[1] * step, c);
    }
    if (step <= reach / 3) {
      for (const auto& d : {std::array{1, 1}, std::array{-1, 1}, std::array{1, -1}, std::array{-1, -1}}) {
        image.set(static_cast<int>(x) + d[0] * step, static_cast<int>(y) + d[1] * step, kGem[6]);
      }
    }
  }
}

}  // namespace

void DrawGem(Image& image, double left, double top, double width, double height, int glint) {
  Image gem = Blank(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Point p{(x + 0.5 - left) / width, (y + 0.5 - top) / height};
      for (std::size_t i = 0; i < kFacets.size(); ++i) {
        if (!InTriangle(p, kFacets[i])) continue;
        // The light wanders over the facets from frame to frame, so the stone seems to shimmer.
        const double shimmer = 0.1 * std::sin(static_cast<double>(i) * 2.1 + glint * 1.57);
        const double level = kFacets[i].level + shimmer + 0.12 * (0.5 - p.y);
        gem.at(x, y) = kGem.Lit(level, x, y);
        break;
      }
    }
  }
  // The girdle catches the light as a bright line across the widest part.
  const int girdle = static_cast<int>(top + kG0.y * height);
  for (int x = 0; x < image.width; ++x) {
    if (!IsClear(gem, x, girdle)) gem.at(x, girdle) = kGem[x < left + width / 2 ? 7 : 5];
  }
  Outline(gem, kGem[0]);
  Overlay(image, gem);
  const Glint& g = kGlints[static_cast<std::size_t>(glint % 4)];
  DrawGlint(image, left + g.x * width, top + g.y * height, g.reach * width / 2.2);
}

void AddDiamondPictures(PictureSet& pictures) {
  for (int frame = 0; frame < 4; ++frame) {
    Image image = Blank();
    DrawGem(image, 4, 6, 24, 21, frame);
    pictures[static_cast<std::size_t>(13 + frame)] = Keyed(std::move(image));
  }
}

}  // namespace quarrion::assets::art
