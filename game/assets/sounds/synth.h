// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace quarrion::sounds {

// The building blocks every sound effect is made from. All of them are deterministic: noise comes
// from a seeded generator, so two runs of the generator write identical files.

using Samples = std::vector<double>;

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Seeded white noise and uniform draws (xorshift64*: small, fast, identical on every platform).
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  double Uniform();                        // [0, 1)
  double Between(double low, double high);  // [low, high)
  double White() { return Between(-1.0, 1.0); }

 private:
  std::uint64_t state_;
};

// A sine oscillator whose frequency may change every sample; the phase runs on, so glides and
// vibrato never click.
class Oscillator {
 public:
  double Sine(double frequency, double sampleRate);
  // Odd harmonics 1, 3, 5 ... with 1/n weights up to the given count: a soft square wave.
  double SoftSquare(double frequency, double sampleRate, int harmonics);
  // All harmonics with weights falling by `rolloff` each: a brass- or reed-like tone.
  double Harmonics(double frequency, double sampleRate, int harmonics, double rolloff);

 private:
  double Advance(double frequency, double sampleRate);
  double phase_ = 0.0;
};

// Second-order filter section (the usual bilinear-transform recipes).
class Biquad {
 public:
  static Biquad LowPass(double sampleRate, double cutoff, double q);
  static Biquad HighPass(double sampleRate, double cutoff, double q);
  static Biquad BandPass(double sampleRate, double centre, double q);
  double Process(double x);
  // Takes the coefficients of `other` but keeps this filter's history, for swept filters.
  void Retune(const Biquad& other);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole smoothing; coefficient from a cutoff frequency. Used for brown noise and rumble.
class OnePoleLowPass {
 public:
  OnePoleLowPass(double sampleRate, double cutoff);
  double Process(double x);
  void SetCutoff(double sampleRate, double cutoff);

 private:
  double coefficient_ = 0.0;
  double y_ = 0.0;
};

// Envelope shapes, t in seconds.
double ExpDecay(double t, double timeConstant);
double LinearAttack(double t, double attackTime);
// Rises over `rise`, then falls exponentially with the time constant.
double AttackDecay(double t, double rise, double timeConstant);

// Frequency of a whole number of cycles over `frames` samples: partials made this way repeat
// exactly at the loop length, so a loop's end joins its start.
double LoopFrequency(double approximate, int frames, double sampleRate);

// A raised-cosine fade over `frames` samples at both ends, and the two end samples set to silence.
void FadeEnds(Samples& samples, int frames);
// Scales so that the largest level is `peak` (nothing happens to silence).
void ScaleToPeak(Samples& samples, double peak);
// Adds `source` into `target` starting at `offset`, wrapping around the end: a loop's content that
// runs past the loop point sounds at its start instead.
void MixCircular(Samples& target, const Samples& source, int offset);

}  // namespace quarrion::sounds
