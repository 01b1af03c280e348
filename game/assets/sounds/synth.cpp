// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace quarrion::sounds {

// Produces and shapes the samples that recipes are built from. Noise, oscillators and filters
// carry state from call to call, so a recipe calls each one once per sample, in time order, and
// gives every independent voice its own object. The envelopes are pure functions of time, while
// the functions at the end work in place on a finished buffer.
double Noise::Uniform() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  std::uint64_t mixed = state_ * 0x2545F4914F6CDD1Dull;
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
  // never reaches 1.
  return static_cast<double>(mixed >> 11) * (1.0 / 9007199254740992.0);
}

double Noise::Between(double low, double high) { return low + (high - low) * Uniform(); }

// Phase counts cycles and stays in [0, 1). The value before the step is returned, so a new
// oscillator starts at phase 0.
double Oscillator::Advance(double frequency, double sampleRate) {
  double phase = phase_;
  phase_ += frequency / sampleRate;
  phase_ -= std::floor(phase_);
  return phase;
}

double Oscillator::Sine(double frequency, double sampleRate) {
  return std::sin(kTwoPi * Advance(frequency, sampleRate));
}

double Oscillator::SoftSquare(double frequency, double sampleRate, int harmonics) {
  double phase = Advance(frequency, sampleRate);
  double sum = 0.0;
  // The count is of partials, not the highest multiple: 4 gives n = 1, 3, 5, 7.
  for (int n = 1; n <= 2 * harmonics - 1; n += 2) {
    if (n * frequency >= sampleRate / 2) break;  // nothing above Nyquist, so no aliasing
    sum += std::sin(kTwoPi * n * phase) / n;
  }
  return sum;
}

double Oscillator::Harmonics(double frequency, double sampleRate, int harmonics, double rolloff) {
  double phase = Advance(frequency, sampleRate);
  double sum = 0.0;
  double weight = 1.0;
  for (int n = 1; n <= harmonics; ++n, weight *= rolloff) {
    if (n * frequency >= sampleRate / 2) break;
    sum += weight * std::sin(kTwoPi * n * phase);
  }
  return sum;
}

namespace {

struct Coefficients {
  double cosine, alpha;
};

Coefficients Prewarp(double sampleRate, double frequency, double q) {
  // The cap keeps w below pi, where the sine and so alpha would fall to zero; at 11025 Hz it takes
  // effect above 4961.25 Hz.
  double w = kTwoPi * std::min(frequency, sampleRate * 0.45) / sampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double sampleRate, double cutoff, double q) {
  auto [c, alpha] = Prewarp(sampleRate, cutoff, q);
  // Every coefficient is divided by a0 here, so Process needs no a0 term.
  double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double sampleRate, double cutoff, double q) {
  auto [c, alpha] = Prewarp(sampleRate, cutoff, q);
  double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double sampleRate, double centre, double q) {
  auto [c, alpha] = Prewarp(sampleRate, centre, q);
  double a0 = 1 + alpha;
  Biquad f;
  // With these weights the gain is 1 at the centre frequency, whatever q is.
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

double Biquad::Process(double x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must move first, or both history slots would hold the newest sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void Biquad::Retune(const Biquad& other) {
  b0_ = other.b0_;
  b1_ = other.b1_;
  b2_ = other.b2_;
  a1_ = other.a1_;
  a2_ = other.a2_;
}

OnePoleLowPass::OnePoleLowPass(double sampleRate, double cutoff) { SetCutoff(sampleRate, cutoff); }

void OnePoleLowPass::SetCutoff(double sampleRate, double cutoff) {
  // For a positive cutoff this lies between 0 and 1, so the output moves toward the input without
  // overshooting; 180 Hz at 11025 Hz gives about 0.0975.
  coefficient_ = 1.0 - std::exp(-kTwoPi * cutoff / sampleRate);
}

double OnePoleLowPass::Process(double x) {
  y_ += coefficient_ * (x - y_);
  return y_;
}

double ExpDecay(double t, double timeConstant) { return std::exp(-t / timeConstant); }

double LinearAttack(double t, double attackTime) {
  return t >= attackTime ? 1.0 : std::max(t, 0.0) / attackTime;
}

double AttackDecay(double t, double rise, double timeConstant) {
  if (t < 0) return 0.0;
  if (t < rise) return t / rise;
  // Both branches give 1 at t = rise, so the envelope has no step there.
  return ExpDecay(t - rise, timeConstant);
}

double LoopFrequency(double approximate, int frames, double sampleRate) {
  double seconds = frames / sampleRate;
  // At least one cycle is kept, so a very low request does not become a constant. For 0.75 Hz over
  // 4.01 s, 3.0075 cycles round to 3, about 0.748 Hz.
  return std::max(1.0, std::round(approximate * seconds)) / seconds;
}

void FadeEnds(Samples& samples, int frames) {
  const int n = static_cast<int>(samples.size());
  // Limiting each fade to half the buffer keeps the two from overlapping.
  frames = std::min(frames, n / 2);
  for (int i = 0; i < frames; ++i) {
    double gain = 0.5 - 0.5 * std::cos(kPi * i / frames);
    samples[i] *= gain;
    samples[n - 1 - i] *= gain;
  }
  // Needed even after the loop, which does nothing when the fade length is 0, as with a single
  // sample.
  if (n > 0) {
    samples.front() = 0.0;
    samples.back() = 0.0;
  }
}

void ScaleToPeak(Samples& samples, double peak) {
  double largest = 0.0;
  for (double s : samples) largest = std::max(largest, std::abs(s));
  if (largest == 0.0) return;
  for (double& s : samples) s *= peak / largest;
}

void MixCircular(Samples& target, const Samples& source, int offset) {
  const std::size_t n = target.size();
  if (n == 0) return;
  for (std::size_t i = 0; i < source.size(); ++i) {
    // The offset must not be negative, since the cast would make it huge. With a target of 10 and
    // an offset of 8, source sample 3 lands on index 1.
    target[(static_cast<std::size_t>(offset) + i) % n] += source[i];
  }
}

}  // namespace quarrion::sounds
