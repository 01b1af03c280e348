// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "game/assets/sounds/sound_recipes.h"

namespace quarrion::sounds {

Samples DigSand(double sampleRate, int frames) {
  // Band-limited noise broken into grains: sand giving way, not a hiss.
  Noise noise(101);
  Biquad band = Biquad::BandPass(sampleRate, 1400, 0.9);
  Biquad body = Biquad::LowPass(sampleRate, 3000, 0.7);
  Samples out(frames);
  double grain = 1.0;
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    if (i % 40 == 0) grain = noise.Between(0.35, 1.0);
    out[i] = body.Process(band.Process(noise.White())) * grain * AttackDecay(t, 0.004, 0.014);
  }
  return out;
}

Samples StoneLands(double sampleRate, int frames) {
  // A falling pitch under a puff of low noise: weight hitting ground.
  Noise noise(202);
  Oscillator tone;
  Biquad puff = Biquad::LowPass(sampleRate, 500, 0.7);
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    double pitch = 55 + 95 * ExpDecay(t, 0.01);
    double thump = tone.Sine(pitch, sampleRate) * AttackDecay(t, 0.002, 0.012);
    out[i] = thump + 0.8 * puff.Process(noise.White()) * AttackDecay(t, 0.001, 0.006);
  }
  return out;
}

Samples Slide(double sampleRate, int frames) {
  // Noise through a band that sweeps up and back down: something shifting past. The band moves,
  // so its coefficients are recomputed every 32 samples, keeping the filter's state.
  Noise noise(606);
  const double seconds = frames / sampleRate;
  Biquad lowCut = Biquad::HighPass(sampleRate, 250, 0.7);
  Biquad band = Biquad::BandPass(sampleRate, 500, 2.5);
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    if (i % 32 == 0) {
      double sweep = std::sin(kPi * t / seconds);
      band.Retune(Biquad::BandPass(sampleRate, 500 + 2500 * sweep * sweep, 2.5));
    }
    out[i] = lowCut.Process(band.Process(noise.White())) * AttackDecay(t, 0.06, 0.11);
  }
  return out;
}

Samples DiamondLands(double sampleRate, int frames) {
  // A bright, quickly damped ping with a tick of noise on top.
  Noise noise(909);
  Oscillator low, high;
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    double ping = low.Sine(3520, sampleRate) + 0.45 * high.Sine(5280, sampleRate);
    double click = noise.White() * AttackDecay(t, 0.0003, 0.001);
    out[i] = ping * AttackDecay(t, 0.0015, 0.007) + 0.4 * click;
  }
  return out;
}

Samples PushRefused(double sampleRate, int frames) {
  // A hollow knock that drops in pitch: the stone does not give.
  Noise noise(1313);
  Oscillator tone;
  Biquad knock = Biquad::LowPass(sampleRate, 1200, 0.8);
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    double pitch = 120 + 110 * ExpDecay(t, 0.03);
    double body = tone.SoftSquare(pitch, sampleRate, 4) * AttackDecay(t, 0.003, 0.055);
    out[i] = body + 0.6 * knock.Process(noise.White()) * AttackDecay(t, 0.001, 0.006);
  }
  return out;
}

}  // namespace quarrion::sounds
