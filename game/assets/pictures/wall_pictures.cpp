// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/cave_colours.h"

namespace quarrion::assets::art {
namespace {

// Bricks of 16 by 8 pixels with the joints at their right and bottom, every other course shifted
// by half a brick: the pattern repeats every 32 pixels, so walls tile.
constexpr int kBrickWidth = 16, kBrickHeight = 8;

Image BrickWall(const Ramp& brick, Rgb mortar, Rgb mortarLit) {
  Image image = Blank();
  for (int y = 0; y < kCell; ++y) {
    const int course = y / kBrickHeight, ly = y % kBrickHeight;
    const int shift = course % 2 ? kBrickWidth / 2 : 0;
    for (int x = 0; x < kCell; ++x) {
      const int bx = (x + shift) % kCell, lx = bx % kBrickWidth, index = bx / kBrickWidth;
      if (ly == kBrickHeight - 1) {
        image.at(x, y) = Hash(x, y, 81) > 0.8 ? mortarLit : mortar;
        continue;
      }
      if (lx == kBrickWidth - 1) {
        image.at(x, y) = mortar;
        continue;
      }
      double level = 0.5 + 0.22 * (Hash(index, course, 82) - 0.5);
      level += 0.12 * (PeriodicNoise(x, y, 4, 8, 83) - 0.5);
      if (ly == 0) level += 0.3;
      if (lx == 0) level += 0.15;
      if (ly == kBrickHeight - 2) level -= 0.22;
      if (lx == kBrickWidth - 2) level -= 0.14;
      if (Hash(x, y, 84) > 0.96) level -= 0.25;  // pits in the fired clay
      image.at(x, y) = brick.Lit(level, x, y);
    }
  }
  return image;
}

// The door and the open exit stand in the same arch of dressed stone: a half circle on two
// jambs. Inside radius kInner is the opening.
constexpr double kArchX = 16, kArchY = 14, kOuter = 14.5, kInner = 10;

// How far a pixel centre lies from the arch's axis line: along the jambs the distance to the
// vertical centre line, in the round top the distance to its centre.
double ArchDistance(double x, double y) {
  return y >= kArchY ? std::abs(x - kArchX) : std::hypot(x - kArchX, y - kArchY);
}

// The stones of the arch: wedges by angle in the round part, courses of 6 pixels in the jambs.
bool ArchJoint(double x, double y) {
  if (y < kArchY) {
    const double a = std::atan2(kArchY - y, x - kArchX) / std::numbers::pi * 7;  // 0..7
    return std::abs(a - std::round(a)) < 0.09 && std::round(a) > 0 && std::round(a) < 7;
  }
  return static_cast<int>(y - kArchY) % 6 == 5;
}

void DrawArch(Image& image) {
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const double px = x + 0.5, py = y + 0.5, d = ArchDistance(px, py);
      if (d > kOuter || d < kInner) continue;
      double level = 0.5 + 0.14 * (PeriodicNoise(x, y, 4, 8, 91) - 0.5);
      const double across = (d - kInner) / (kOuter - kInner);  // 0 inner edge .. 1 outer edge
      const bool leftSide = px < kArchX;
      // The outer face is lit on the left, the inner face on the right.
      if (across > 0.82) level += leftSide || py < kArchY - 6 ? 0.25 : -0.25;
      if (across < 0.18) level += leftSide ? -0.3 : 0.25;
      image.at(x, y) = ArchJoint(px, py) ? kGranite[1] : kGranite.Lit(level, x, y);
    }
  }
  // A threshold stone across the foot of the opening.
  FillRect(image, 5, 30, 22, 2, kGranite[2]);
  FillRect(image, 5, 30, 22, 1, kGranite[4]);
}

// Planks of oak between the jambs, held by two iron bands, with a ring to pull.
void DrawDoorLeaf(Image& image) {
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (ArchDistance(px, py) >= kInner) continue;
      const int plank = (x - 6) / 5, lx = (x - 6) % 5;
      double level = 0.48 + 0.1 * (Hash(plank, 0, 92) - 0.5);
      level += 0.22 * (PeriodicNoise(x * 3.0, y * 0.4, 3, 32, 93 + plank) - 0.5);  // the grain
      if (lx == 0) level += 0.18;
      if (lx == 4) level = 0.08;  // gap between planks
      image.at(x, y) = kWood.Lit(level, x, y);
    }
  }
  for (int band : {11, 23}) {
    for (int x = 6; x < 26; ++x) {
      image.set(x, band, kGranite[3]);
      image.set(x, band + 1, kGranite[0]);
      if ((x - 6) % 5 == 2) image.set(x, band, kGranite[6]);  // rivets
    }
  }
  // The ring: a dark loop with a bright upper rim.
  for (int y = 15; y < 23; ++y) {
    for (int x = 18; x < 25; ++x) {
      const double r = std::hypot(x + 0.5 - 21.5, y + 0.5 - 19.5);
      if (r > 2.9 || r < 1.5) continue;
      image.at(x, y) = y < 19 ? kGlowGold[5] : kGlowGold[2];
    }
  }
  image.set(21, 16, kGlowGold[3]);
}

// The opening of the exit: deep darkness, lighter toward the floor where light spills in.
void DrawOpening(Image& image) {
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < kCell; ++x) {
      if (ArchDistance(x + 0.5, y + 0.5) >= kInner) continue;
      const double level = std::max(0.0, (y - 12) / 18.0) * 0.8;
      image.at(x, y) = kDark.Lit(level, x, y);
    }
  }
}

// The extra-life flash: bright rows crossed by black stripes, black growing from 78 to 75.
struct Stripes {
  int picture;
  int period;
  int blackRows;
};
constexpr std::array<Stripes, 4> kFlash{{{75, 4, 3}, {76, 2, 1}, {77, 4, 1}, {78, 8, 1}}};

Image FlashStripes(const Stripes& s) {
  Image image = Blank();
  for (int y = 0; y < kCell; ++y) {
    FillRect(image, 0, y, kCell, 1, y % s.period < s.blackRows ? kBlack : kSilver);
  }
  return image;
}

}  // namespace

void AddWallPictures(PictureSet& pictures) {
  const Rgb mortar = kStone[1], mortarLit = kStone[2];
  pictures[17] = Keyed(BrickWall(kBrick, mortar, mortarLit));
  pictures[18] = Keyed(BrickWall(kGlowOrange, mortar, mortarLit));
  pictures[19] = Keyed(BrickWall(kGlowGold, kGlowOrange[1], kGlowOrange[2]));
  pictures[20] = Keyed(BrickWall(kGlowPale, kGlowGold[2], kGlowGold[3]));

  Image door = Blank();
  DrawArch(door);
  DrawDoorLeaf(door);
  pictures[28] = Keyed(std::move(door));
  Image exit = Blank();
  DrawArch(exit);
  DrawOpening(exit);
  pictures[29] = Keyed(std::move(exit));

  for (const Stripes& s : kFlash) pictures[static_cast<std::size_t>(s.picture)] = Keyed(FlashStripes(s));
}

}  // namespace quarrion::assets::art
