// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace quarrion::sounds {

// A PCM wave as the game's sound list loads it: mono or interleaved channels, 8-bit unsigned or
// 16-bit signed samples. Samples are held as levels from -1 to 1 so that writers and checks need
// not care about the stored width.
struct Wave {
  int sampleRate = 22050;
  int bitsPerSample = 16;
  int channels = 1;
  std::vector<double> samples;

  double Seconds() const;
  int Frames() const;
};

// The stored level of one sample: levels are rounded to the nearest step of the width and clamped,
// so an 8-bit 0.0 becomes 128 and a 16-bit 1.0 becomes 32767.
int QuantizeSample(double level, int bitsPerSample);

// A RIFF/WAVE file (PCM, "fmt " and "data" chunks only). Bits must be 8 or 16.
std::string EncodeWave(const Wave& wave);

// Reads RIFF/WAVE bytes written by EncodeWave or by another tool: PCM 8, 16 or 24 bits, or 32-bit
// float, plain or extensible format tag. Unknown chunks are skipped.
Expected<Wave> DecodeWave(std::string_view bytes);

}  // namespace quarrion::sounds
