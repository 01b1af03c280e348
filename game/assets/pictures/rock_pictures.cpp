// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/cave_colours.h"

namespace quarrion::assets::art {
namespace {

// One look of the granite block: veins of a marble run at an angle through it.
struct GraniteLook {
  int seed;
  double veinAngle;  // radians
  double veinScale;
};
constexpr std::array<GraniteLook, 4> kGraniteLooks{{
    {31, 0.5, 0.42}, {32, -0.7, 0.36}, {33, 1.3, 0.5}, {34, 2.3, 0.4}}};

// A granite block fills its cell with a bevelled edge (light upper left, dark lower right) and a
// dark joint, so a wall of granite reads as fitted blocks.
Image GraniteBlock(const GraniteLook& look) {
  Image image = Blank();
  const double ca = std::cos(look.veinAngle), sa = std::sin(look.veinAngle);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const int fromLeft = x, fromTop = y, fromRight = kCell - 1 - x, fromBottom = kCell - 1 - y;
      const int edge = std::min({fromLeft, fromTop, fromRight, fromBottom});
      // Clipped corners show the joint between blocks.
      if (std::min(fromLeft, fromRight) + std::min(fromTop, fromBottom) < 2) continue;
      const double warp = 3.0 * PeriodicNoise(x, y, 8, 4, look.seed);
      const double along = (x * ca + y * sa) * look.veinScale + warp;
      const double vein = std::abs(std::sin(along));
      double level = 0.42 + 0.18 * (PeriodicNoise(x, y, 4, 8, look.seed + 7) - 0.5);
      if (vein < 0.16) level += 0.28;
      else if (vein > 0.97) level -= 0.12;
      if (Hash(x, y, look.seed) > 0.95) level += 0.15;
      const bool litSide = std::min(fromLeft, fromTop) <= std::min(fromRight, fromBottom);
      if (edge == 0) {
        level = litSide ? 0.5 : 0.05;
      } else if (edge == 1) {
        level += litSide ? 0.32 : -0.26;
      } else if (edge == 2) {
        level += litSide ? 0.14 : -0.12;
      }
      image.at(x, y) = kGranite.Lit(level, x, y);
    }
  }
  return image;
}

// The outline of the stone: a lumpy circle, its bumps turning with it.
double StoneRadius(double angle, double turn) {
  const double a = angle - turn;
  return 12.8 * (1 + 0.035 * std::cos(3 * a + 0.4) + 0.03 * std::sin(5 * a + 1.3) + 0.02 * std::cos(a));
}

struct Pit {
  double u, v, r;  // in the stone's own frame, units of its radius
};
constexpr std::array<Pit, 4> kPits{{{0.35, -0.25, 0.17}, {-0.38, 0.3, 0.13}, {0.1, 0.5, 0.1}, {-0.2, -0.48, 0.09}}};

// The stone turned a quarter further each frame: the light stays put while its bumps, pits and
// mottling go round with it.
Image TurningStone(int frame) {
  Image image = Blank();
  const double turn = frame * std::numbers::pi / 2;
  const double cs = std::cos(turn), sn = std::sin(turn);
  constexpr double cx = 16, cy = 16.5;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double r = StoneRadius(std::atan2(dy, dx), turn);
      const double u = dx / r, v = dy / r;
      if (u * u + v * v > 1) continue;
      // The same point in the stone's own frame, turned back.
      const double su = u * cs + v * sn, sv = -u * sn + v * cs;
      double level = SphereLight(u, v, 0.35) * 0.92;
      level += 0.16 * (PeriodicNoise(su * 10 + 20, sv * 10 + 20, 3, 16, 41) - 0.5);
      for (const Pit& p : kPits) {
        const double pu = su - p.u, pv = sv - p.v, d = std::sqrt(pu * pu + pv * pv);
        if (d < p.r) {
          // A dimple: dark on its lit side, bright where its far wall faces the light.
          const double facing = (pu * cs - pv * sn) * -0.55 + (pu * sn + pv * cs) * -0.62;
          level += facing > 0 ? -0.3 : 0.12;
        }
      }
      image.at(x, y) = kStone.Lit(level, x, y);
    }
  }
  Outline(image, kStone[0]);
  return image;
}

}  // namespace

void AddRockPictures(PictureSet& pictures) {
  for (std::size_t i = 0; i < kGraniteLooks.size(); ++i) pictures[1 + i] = Keyed(GraniteBlock(kGraniteLooks[i]));
  for (int frame = 0; frame < 4; ++frame) pictures[static_cast<std::size_t>(5 + frame)] = Keyed(TurningStone(frame));
}

}  // namespace quarrion::assets::art
