// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "game/assets/sounds/sound_recipes.h"

namespace quarrion::sounds {

namespace {

// A partial given by its whole number of cycles over the loop: sample `frames` equals sample 0.
double LoopSine(double approximate, int frames, double sampleRate, int i, double phase = 0.0) {
  double frequency = LoopFrequency(approximate, frames, sampleRate);
  return std::sin(kTwoPi * frequency * i / sampleRate + phase);
}

// Noise filtered as if the loop had already been playing: the filter runs over the loop once to
// settle, and the second pass is kept, so its start continues from its own end.
Samples CircularRumble(double sampleRate, int frames, double cutoff, std::uint64_t seed) {
  Noise noise(seed);
  Samples white(frames);
  for (double& s : white) s = noise.White();
  OnePoleLowPass first(sampleRate, cutoff), second(sampleRate, cutoff);
  Samples out(frames);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < frames; ++i) out[i] = second.Process(first.Process(white[i]));
  }
  return out;
}

}  // namespace

Samples MagicWallHum(double sampleRate, int frames) {
  // An electric drone on A with a slowly beating third partial and a shimmer that swells and ebbs.
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double drone = LoopSine(110, frames, sampleRate, i) + 0.5 * LoopSine(220, frames, sampleRate, i) +
                   0.35 * LoopSine(330.75, frames, sampleRate, i) +
                   0.2 * LoopSine(550, frames, sampleRate, i);
    double shimmerSwell = 0.5 + 0.5 * LoopSine(0.75, frames, sampleRate, i);
    double shimmer = 0.18 * shimmerSwell * LoopSine(1320, frames, sampleRate, i) +
                     0.1 * (1.0 - shimmerSwell) * LoopSine(1762, frames, sampleRate, i);
    double tremolo = 1.0 + 0.25 * LoopSine(2.0, frames, sampleRate, i);
    out[i] = tremolo * drone + shimmer;
  }
  return out;
}

Samples LavaBubbling(double sampleRate, int frames) {
  // A thick low churn with bubbles popping at scattered moments; a bubble's pitch rises as it
  // breaks. Bubbles near the end spill over into the start of the loop.
  Samples out = CircularRumble(sampleRate, frames, 180, 1010);
  for (int i = 0; i < frames; ++i) {
    out[i] *= 5.0 * (1.0 + 0.3 * LoopSine(0.8, frames, sampleRate, i));
  }
  Noise scatter(10010);
  for (int k = 0; k < 48; ++k) {
    int start = static_cast<int>(scatter.Uniform() * frames);
    double length = scatter.Between(0.035, 0.09);
    double base = scatter.Between(160, 480);
    double level = scatter.Between(0.35, 0.9);
    Samples bubble(static_cast<std::size_t>(length * sampleRate));
    Oscillator voice;
    for (std::size_t i = 0; i < bubble.size(); ++i) {
      double t = i / sampleRate;
      double shape = std::sin(kPi * t / length);
      bubble[i] = level * shape * shape * voice.Sine(base * (1.0 + 1.6 * t / length), sampleRate);
    }
    MixCircular(out, bubble, start);
  }
  return out;
}

Samples BonusTick(double sampleRate, int frames) {
  // Three bright ticks per loop, evenly spaced so the repeats keep an even pace.
  constexpr int kTicks = 3;
  Samples out(frames, 0.0);
  const int spacing = frames / kTicks;
  for (int k = 0; k < kTicks; ++k) {
    Samples tick(spacing);
    Oscillator low, high;
    for (int i = 0; i < spacing; ++i) {
      double t = i / sampleRate;
      double tone = low.Sine(2093, sampleRate) + 0.35 * high.Sine(3136, sampleRate);
      tick[i] = tone * AttackDecay(t, 0.0015, 0.011);
    }
    MixCircular(out, tick, k * spacing);
  }
  return out;
}

}  // namespace quarrion::sounds
