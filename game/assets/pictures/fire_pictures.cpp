// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>
#include <numbers>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/cave_colours.h"

namespace quarrion::assets::art {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Lava frames in the order the world counts them (frame 0..5).
constexpr std::array<int, 6> kLavaPictures{9, 10, 11, 12, 45, 46};
constexpr std::array<int, 4> kExplosionPictures{41, 42, 43, 44};

// Red wavy stripes that flow down through the cell over the six frames and come back to the
// start, so the animation loops; every wave repeats across 32 pixels so lava fields join.
Image LavaFrame(int frame) {
  Image image = Blank();
  const double phase = kTwoPi * frame / 6;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const double wx = kTwoPi * x / kCell;
      const double wave = y + 2.4 * std::sin(2 * wx + phase) + 1.2 * std::sin(3 * wx - 2 * phase + 1);
      const double stripe = 0.5 + 0.5 * std::sin(kTwoPi * wave / 8 - phase);
      const double bubbles = PeriodicNoise(x, y, 8, 4, 51 + frame % 3);
      double level = 0.12 + 0.55 * stripe * stripe + 0.22 * bubbles;
      if (stripe > 0.96) level += 0.2;  // the crest of each wave glows
      image.at(x, y) = kFire.Lit(level, x, y);
    }
  }
  return image;
}

// One stage of the blast: a white-hot core that swells into a fireball, reddens and breaks into
// smoke with a few embers.
struct BlastStage {
  double radius;
  double heat;    // brightness of the core
  double smoke;   // below this part of the heat the blast is smoke
  double ragged;  // how much the noise eats into the edge
};
constexpr std::array<BlastStage, 4> kBlastStages{{
    {8.5, 1.15, 0.0, 0.25}, {12.5, 1.0, 0.0, 0.35}, {14.5, 0.78, 0.22, 0.5}, {15.5, 0.5, 0.55, 0.8}}};

// The last stage: the fire is out, puffs of smoke billow apart with a few embers in them.
Image SmokeFrame() {
  Image image = Blank();
  for (int i = 0; i < 6; ++i) {
    const double a = kTwoPi * i / 6 + 0.4, r = 7.5 + 2.5 * Hash(i, 0, 73);
    const double size = 4.2 + 1.8 * Hash(i, 1, 73);
    const Blob puff{16 + r * std::cos(a), 16 + r * std::sin(a), size, size * 0.85, &kSmoke, 0.05, 0.2};
    DrawBlob(image, puff, kSmoke[0]);
  }
  const Blob core{15.5, 15.5, 6.5, 6, &kSmoke, 0.15, 0.3};
  DrawBlob(image, core, kSmoke[0]);
  Outline(image, kSmoke[0]);
  for (int i = 0; i < 10; ++i) {
    const double a = kTwoPi * Hash(i, 2, 74), r = 2 + 12 * Hash(i, 3, 74);
    const int x = static_cast<int>(16 + r * std::cos(a)), y = static_cast<int>(16 + r * std::sin(a));
    if (!IsClear(image, x, y)) image.set(x, y, kFire[3 + i % 4]);
  }
  return image;
}

Image ExplosionFrame(int frame) {
  if (frame == 3) return SmokeFrame();
  const BlastStage& stage = kBlastStages[static_cast<std::size_t>(frame)];
  Image image = Blank();
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
      const double noise = PeriodicNoise(x, y, 4, 8, 61 + frame);
      const double reach = stage.radius * (1 - stage.ragged * 0.5 + stage.ragged * noise);
      const double t = 1 - std::sqrt(dx * dx + dy * dy) / reach;
      if (t <= 0) continue;
      const double heat = stage.heat * t + 0.15 * noise;
      if (heat < stage.smoke) {
        if (noise > 0.3) image.at(x, y) = kSmoke.Lit(0.2 + heat + 0.5 * noise, x, y);
      } else {
        image.at(x, y) = kFire.Lit(0.25 + heat, x, y);
      }
    }
  }
  // Sparks flung out of the young blast.
  if (frame < 2) {
    for (int i = 0; i < 8; ++i) {
      const double a = kTwoPi * (i + 0.3 * frame) / 8 + 0.2;
      const double r0 = stage.radius - 1, r1 = stage.radius + 3 + 2 * Hash(i, frame, 72);
      DrawLine(image, 16 + r0 * std::cos(a), 16 + r0 * std::sin(a), 16 + r1 * std::cos(a),
               16 + r1 * std::sin(a), kFire[frame == 0 ? 8 : 6]);
    }
  }
  return image;
}

}  // namespace

void AddFirePictures(PictureSet& pictures) {
  for (int f = 0; f < 6; ++f) pictures[static_cast<std::size_t>(kLavaPictures[static_cast<std::size_t>(f)])] = Keyed(LavaFrame(f));
  for (int f = 0; f < 4; ++f) {
    pictures[static_cast<std::size_t>(kExplosionPictures[static_cast<std::size_t>(f)])] = Keyed(ExplosionFrame(f));
  }
}

}  // namespace quarrion::assets::art
