// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "game/assets/sounds/sound_recipes.h"

namespace quarrion::sounds {

namespace {

// The crack and boom both explosions start with: noise whose cutoff falls as it dies away, over a
// low sine thump.
Samples Blast(double sampleRate, int frames, double decay, double boomPitch, std::uint64_t seed) {
  Noise noise(seed);
  Biquad body = Biquad::LowPass(sampleRate, 3000, 0.8);
  Oscillator boom;
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    if (i % 32 == 0) body.Retune(Biquad::LowPass(sampleRate, 250 + 2750 * ExpDecay(t, decay / 2), 0.8));
    double crack = body.Process(noise.White()) * AttackDecay(t, 0.002, decay);
    double thump = boom.Sine(boomPitch * (0.6 + 0.4 * ExpDecay(t, 0.05)), sampleRate) *
                   AttackDecay(t, 0.004, decay * 1.3);
    out[i] = 1.6 * crack + 0.8 * thump;
  }
  return out;
}

}  // namespace

Samples DiamondBurst(double sampleRate, int frames) {
  // The blast, then sparkles: short high pings at scattered times that thin out towards the end.
  Samples out = Blast(sampleRate, frames, 0.07, 90, 404);
  Noise scatter(4040);
  const double seconds = frames / sampleRate;
  for (int k = 0; k < 28; ++k) {
    double start = 0.06 + (seconds - 0.12) * std::pow(scatter.Uniform(), 1.4);
    double frequency = scatter.Between(2400, 6500);
    double level = scatter.Between(0.12, 0.3) * (1.0 - 0.6 * start / seconds);
    Oscillator ping, overtone;
    for (int i = static_cast<int>(start * sampleRate); i < frames; ++i) {
      double t = i / sampleRate - start;
      if (t > 0.12) break;
      double tone = ping.Sine(frequency, sampleRate) + 0.4 * overtone.Sine(frequency * 1.5, sampleRate);
      out[i] += level * tone * AttackDecay(t, 0.001, 0.02);
    }
  }
  return out;
}

Samples Rumble(double sampleRate, int frames) {
  // The blast, then rolling brown noise with a slow irregular swell: rock collapsing into nothing.
  Samples out = Blast(sampleRate, frames, 0.12, 60, 1414);
  Noise noise(14014);
  OnePoleLowPass brown(sampleRate, 90);
  Biquad lowCut = Biquad::HighPass(sampleRate, 30, 0.7);
  for (int i = 0; i < static_cast<int>(out.size()); ++i) {
    double t = i / sampleRate;
    double swell = 0.75 + 0.25 * std::sin(kTwoPi * 3.1 * t) * std::sin(kTwoPi * 1.7 * t + 1.0);
    double roll = lowCut.Process(brown.Process(noise.White())) * 6.0;
    out[i] += roll * swell * AttackDecay(t, 0.03, 0.35);
  }
  return out;
}

}  // namespace quarrion::sounds
