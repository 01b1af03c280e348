// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>

#include "game/assets/sounds/sound_recipes.h"

namespace quarrion::sounds {

namespace {

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// A brass-like note: the upper harmonics open up during the attack, as a horn's do.
struct HornNote {
  double start;
  double length;
  int midiNote;
  double level;
};

double HornEnvelope(double t, double length) {
  if (t < 0 || t > length + 0.6) return 0.0;
  double attack = LinearAttack(t, 0.02);
  double held = t < length ? 1.0 - 0.2 * (t / length) : 0.8 * ExpDecay(t - length, 0.12);
  return attack * held;
}

}  // namespace

Samples WarningBeep(double sampleRate, int frames) {
  // A two-tone alarm beep with a short ring-out: noticeable, but not harsh at one per second. The
  // tones cross-fade over a few milliseconds, so the change of pitch does not click.
  constexpr double kSwitch = 0.15, kCrossFade = 0.004, kHold = 0.3;
  Oscillator low, lowOctave, high, highOctave;
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    double gate = t < kHold ? LinearAttack(t, 0.005) : ExpDecay(t - kHold, 0.09);
    double toHigh = std::clamp((t - kSwitch) / kCrossFade + 0.5, 0.0, 1.0);
    double first = low.SoftSquare(1046.5, sampleRate, 2) + 0.3 * lowOctave.Sine(523.25, sampleRate);
    double second = high.SoftSquare(1318.5, sampleRate, 2) + 0.3 * highOctave.Sine(659.25, sampleRate);
    out[i] = gate * ((1.0 - toHigh) * first + toHigh * second);
  }
  return out;
}

Samples DiamondChime(double sampleRate, int frames) {
  // Three bell partials struck at once; the sound is over in 20 ms, so it must be bright at once.
  Oscillator a, b, c;
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    double bell = a.Sine(2637, sampleRate) + 0.5 * b.Sine(3951, sampleRate) +
                  0.3 * c.Sine(6590, sampleRate) * ExpDecay(t, 0.004);
    out[i] = bell * AttackDecay(t, 0.001, 0.009);
  }
  return out;
}

Samples ExitFanfare(double sampleRate, int frames) {
  // A rising G-C-E-G call that lands on a held C major chord.
  constexpr std::array<HornNote, 8> kNotes{{
      {0.00, 0.11, 67, 0.8},
      {0.13, 0.11, 72, 0.8},
      {0.26, 0.11, 76, 0.8},
      {0.39, 0.11, 79, 0.9},
      {0.52, 1.35, 84, 1.0},
      {0.52, 1.35, 79, 0.6},
      {0.52, 1.35, 76, 0.6},
      {0.52, 1.35, 72, 0.7},
  }};
  Samples out(frames, 0.0);
  for (const HornNote& note : kNotes) {
    Oscillator voice;
    double frequency = NoteFrequency(note.midiNote);
    for (int i = 0; i < frames; ++i) {
      double t = i / sampleRate - note.start;
      if (t < 0) continue;
      double envelope = HornEnvelope(t, note.length);
      if (envelope == 0.0) continue;
      double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * LinearAttack(t - 0.25, 0.3);
      double brightness = 0.25 + 0.35 * LinearAttack(t, 0.04);
      out[i] += note.level * envelope * voice.Harmonics(frequency * vibrato, sampleRate, 7, brightness);
    }
  }
  return out;
}

Samples HeroKilled(double sampleRate, int frames) {
  // Three falling steps and a long sinking wail with a growing wobble, over the thump of the blast.
  constexpr std::array<int, 3> kSteps{67, 66, 65};
  Noise noise(1111);
  Biquad blast = Biquad::LowPass(sampleRate, 700, 0.7);
  Oscillator voice;
  Samples out(frames);
  for (int i = 0; i < frames; ++i) {
    double t = i / sampleRate;
    int step = static_cast<int>(t / 0.25);
    double level;
    double frequency;
    if (step < 3) {
      double local = t - 0.25 * step;
      frequency = NoteFrequency(kSteps[step]);
      level = LinearAttack(local, 0.01) * (local < 0.2 ? 1.0 : ExpDecay(local - 0.2, 0.012));
    } else {
      double local = t - 0.75;
      double wobble = 1.0 + 0.03 * LinearAttack(local, 0.6) * std::sin(kTwoPi * 6.0 * local);
      frequency = NoteFrequency(64) * std::pow(0.5, local / 1.1) * wobble;
      level = LinearAttack(local, 0.01) * (local < 0.6 ? 1.0 : ExpDecay(local - 0.6, 0.18));
    }
    double boom = blast.Process(noise.White()) * AttackDecay(t, 0.002, 0.08);
    out[i] = 0.7 * level * voice.SoftSquare(frequency, sampleRate, 3) + 1.2 * boom;
  }
  return out;
}

}  // namespace quarrion::sounds
