// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/assets/pictures/text/colour_ramps.h"
#include "game/assets/pictures/text/text_builders.h"

namespace quarrion::assets::text {

namespace {

// The tile is 64 pixels square and repeats across the screen, so every noise below wraps around
// at 64 pixels: the left edge continues the right one and the top the bottom.
constexpr int kTile = 64;
constexpr int kRockCells = 3;  // rocks lie on a jittered 3 by 3 grid
constexpr float kCell = float(kTile) / kRockCells;

std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t salt) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

float Unit(std::uint32_t h) { return float(h & 0xFFFFu) / 65535.0f; }

int Wrap(int i, int n) { return ((i % n) + n) % n; }

// Smooth value noise with `cells` lattice cells across the tile.
float ValueNoise(float x, float y, int cells, std::uint32_t salt) {
  const float fx = x * float(cells) / kTile, fy = y * float(cells) / kTile;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const auto corner = [&](int i, int j) {
    return Unit(Hash(std::uint32_t(Wrap(i, cells)), std::uint32_t(Wrap(j, cells)), salt));
  };
  const auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const float tx = ease(fx - float(x0)), ty = ease(fy - float(y0));
  const float top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * tx;
  const float bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

float Grain(float x, float y) {
  return 0.5f * ValueNoise(x, y, 8, 11) + 0.3f * ValueNoise(x, y, 16, 12) + 0.2f * ValueNoise(x, y, 32, 13);
}

// The rock a point belongs to (the nearest jittered cell centre) and how far it lies from the
// crack to the next rock.
struct RockSample {
  float crack = 0;  // second-nearest minus nearest centre distance: 0 on a crack
  float tone = 0;   // the rock's own shade, 0..1
};

RockSample Rock(float x, float y) {
  const int cx = int(std::floor(x / kCell)), cy = int(std::floor(y / kCell));
  float nearest = 1e9f, second = 1e9f, tone = 0;
  for (int j = cy - 2; j <= cy + 2; ++j)
    for (int i = cx - 2; i <= cx + 2; ++i) {
      const auto wi = std::uint32_t(Wrap(i, kRockCells)), wj = std::uint32_t(Wrap(j, kRockCells));
      const float px = (float(i) + 0.2f + 0.6f * Unit(Hash(wi, wj, 1))) * kCell;
      const float py = (float(j) + 0.2f + 0.6f * Unit(Hash(wi, wj, 2))) * kCell;
      const float d = std::hypot(x - px, y - py);
      if (d < nearest) {
        second = nearest;
        nearest = d;
        tone = Unit(Hash(wi, wj, 3));
      } else if (d < second) {
        second = d;
      }
    }
  return {second - nearest, tone};
}

// Height of the rock face: rounded toward each crack, roughened by grain.
float Height(float x, float y) {
  const RockSample rock = Rock(x, y);
  const float rounded = std::min(rock.crack / 5.0f, 1.0f);
  return std::sqrt(rounded) * 0.8f + 0.35f * Grain(x, y);
}

// Position on the stone ramp of one pixel: lit from the upper left, darker in the cracks.
float Shade(float x, float y) {
  const float lit = (Height(x - 1, y - 1) - Height(x + 1, y + 1)) * 1.6f;
  const RockSample rock = Rock(x, y);
  const float crack = std::min(rock.crack / 2.0f, 1.0f);
  return 0.08f + crack * (0.16f + 0.14f * rock.tone + 0.22f * Grain(x, y)) - lit * 0.4f;
}

// A claw mark: a bright gouge with a dark lip below it.
struct Scratch {
  float x0, y0, x1, y1;
};
constexpr Scratch kScratches[] = {
    {14, 12, 30, 30}, {19, 10, 35, 28}, {24, 9, 39, 25},  // three claws, upper left
    {38, 40, 52, 34}, {40, 45, 55, 39},                   // two, lower right
    {10, 46, 22, 54},                                     // one short, lower left
};

float SegmentDistance(float x, float y, const Scratch& s) {
  const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const float t = std::clamp(((x - s.x0) * dx + (y - s.y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - (s.x0 + t * dx), y - (s.y0 + t * dy));
}

float Scratched(float x, float y, float t) {
  for (const Scratch& s : kScratches) {
    if (SegmentDistance(x, y, s) < 0.8f) return 0.75f;
    if (SegmentDistance(x - 1, y - 1, s) < 0.9f) return std::min(t, 0.05f);
  }
  return t;
}

// 4 by 4 ordered dither, which tiles with the 64-pixel tile.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

Picture DrawTile(bool scratched) {
  const Palette palette{kStoneRamp};
  Picture tile{Image(kTile, kTile, kBlack), std::nullopt};
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const float px = float(x) + 0.5f, py = float(y) + 0.5f;
      float t = Shade(px, py);
      if (scratched) t = Scratched(px, py, t);
      t += (float(kBayer[y % 4][x % 4]) / 16.0f - 0.5f) / float(kStoneRamp.size() - 1);
      tile.image.at(x, y) = palette.Nearest(RampAt(kStoneRamp, t));
    }
  return tile;
}

}  // namespace

void AddStoneTiles(PictureSet& set) {
  set[89] = DrawTile(false);
  set[90] = DrawTile(true);
}

}  // namespace quarrion::assets::text
