// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/sounds/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace quarrion::sounds {

namespace {

// Converts between sample levels and the bytes of a RIFF/WAVE file. Encoding writes a 44-byte
// header followed by the quantized samples. Decoding walks the chunks from byte 12, remembers the
// format that ReadFormat accepted and uses it to turn the first data chunk into levels, which ends
// the walk. The fmt chunk must therefore come before the data.
constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;

void PutU16(std::string& out, unsigned value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Builds the number from its highest byte down, so 0x22 0x56 gives 0x5622, or 22050. The caller
// must make sure that at + width lies within bytes.
std::uint32_t GetU(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

struct Format {
  int tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
};

// Relies on ReadFormat having limited the widths, so the default case means 32 bits. Integers are
// divided by half their range: the lowest value becomes exactly -1 and the highest stays just
// below 1.
double ReadLevel(std::string_view data, std::size_t at, const Format& format) {
  switch (format.bitsPerSample) {
    case 8:
      return (static_cast<int>(GetU(data, at, 1)) - 128) / 128.0;
    case 16:
      return static_cast<std::int16_t>(GetU(data, at, 2)) / 32768.0;
    case 24: {
      // Moving the 24 bits to the top puts their sign bit in bit 31, and shifting back copies it
      // down: 0xFFFFFF becomes -1, not 16777215.
      std::int32_t value = static_cast<std::int32_t>(GetU(data, at, 3) << 8) >> 8;
      return value / 8388608.0;
    }
    default: {
      if (format.tag == kFormatFloat) {
        std::uint32_t raw = GetU(data, at, 4);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
      }
      return static_cast<std::int32_t>(GetU(data, at, 4)) / 2147483648.0;
    }
  }
}

Expected<Format> ReadFormat(std::string_view chunk) {
  if (chunk.size() < 16) return Error{"wave: fmt chunk too short"};
  Format format{static_cast<int>(GetU(chunk, 0, 2)), static_cast<int>(GetU(chunk, 2, 2)),
                static_cast<int>(GetU(chunk, 4, 4)), static_cast<int>(GetU(chunk, 14, 2))};
  // An extensible chunk keeps the real tag at offset 24. If it is too short to hold one, the tag
  // stays 0xFFFE and is refused below.
  if (format.tag == kFormatExtensible && chunk.size() >= 26) {
    format.tag = static_cast<int>(GetU(chunk, 24, 2));
  }
  bool pcm = format.tag == kFormatPcm &&
             (format.bitsPerSample == 8 || format.bitsPerSample == 16 ||
              format.bitsPerSample == 24 || format.bitsPerSample == 32);
  bool floats = format.tag == kFormatFloat && format.bitsPerSample == 32;
  if (!pcm && !floats) return Error{"wave: unsupported sample format"};
  if (format.channels < 1 || format.sampleRate < 1) return Error{"wave: bad channels or rate"};
  return format;
}

}  // namespace

double Wave::Seconds() const { return static_cast<double>(Frames()) / sampleRate; }

// One frame is one sample for each channel, and an incomplete last frame is not counted: 5 samples
// in 2 channels make 2 frames. A channel count of 0 is taken as 1 to avoid dividing by zero.
int Wave::Frames() const { return static_cast<int>(samples.size()) / std::max(channels, 1); }

int QuantizeSample(double level, int bitsPerSample) {
  double clamped = std::clamp(level, -1.0, 1.0);
  if (bitsPerSample == 8) {
    // Scaling by 127 keeps the result between 1 and 255, evenly spread around 128. Halves round
    // away from zero: 0.5 gives 63.5, then 64, and is stored as 192.
    return std::clamp(128 + static_cast<int>(std::lround(clamped * 127.0)), 0, 255);
  }
  return static_cast<int>(std::lround(clamped * 32767.0));
}

std::string EncodeWave(const Wave& wave) {
  const int bytesPerSample = wave.bitsPerSample / 8;
  const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * bytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes + 1);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header but counts the pad byte. Five 8-bit samples
  // give 36 + 5 + 1 = 42 in a file of 50 bytes.
  PutU32(out, 36 + dataBytes + (dataBytes & 1));
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, wave.channels);
  PutU32(out, wave.sampleRate);
  PutU32(out, wave.sampleRate * wave.channels * bytesPerSample);
  PutU16(out, wave.channels * bytesPerSample);
  PutU16(out, wave.bitsPerSample);
  out += "data";
  // Unlike the RIFF size, this one leaves out the pad byte, so a reader does not take it for a
  // sample.
  PutU32(out, dataBytes);
  for (double level : wave.samples) {
    int value = QuantizeSample(level, wave.bitsPerSample);
    if (bytesPerSample == 1) {
      out.push_back(static_cast<char>(value));
    } else {
      PutU16(out, static_cast<unsigned>(value) & 0xFFFF);
    }
  }
  if (dataBytes & 1) out.push_back('\0');  // chunks are padded to an even size
  return out;
}

Expected<Wave> DecodeWave(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return Error{"wave: not a RIFF/WAVE file"};
  }
  std::optional<Format> format;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::size_t size = GetU(bytes, at + 4, 4);
    std::size_t body = at + 8;
    // A chunk may declare more than the file holds; a cut-off file then yields the samples it
    // still has. The loop condition keeps the subtraction from wrapping.
    std::size_t available = std::min(size, bytes.size() - body);
    if (id == "fmt ") {
      auto read = ReadFormat(bytes.substr(body, available));
      if (!read) return read.error();
      format = *read;
    } else if (id == "data") {
      if (!format) return Error{"wave: data before fmt"};
      Wave wave{format->sampleRate, format->bitsPerSample, format->channels, {}};
      // Cannot be zero, as ReadFormat lets through only 8, 16, 24 and 32 bits.
      const std::size_t width = format->bitsPerSample / 8;
      std::string_view data = bytes.substr(body, available);
      wave.samples.reserve(data.size() / width);
      // An incomplete sample at the end is dropped: 5 bytes at 16 bits give 2 samples.
      for (std::size_t i = 0; i + width <= data.size(); i += width) {
        wave.samples.push_back(ReadLevel(data, i, *format));
      }
      return wave;
    }
    // Steps by the declared size, not the available one, so a cut-off chunk leads past the end and
    // stops the loop. A 3-byte chunk at 12 has its body at 20 and the next chunk at 24.
    at = body + size + (size & 1);
  }
  return Error{"wave: no data chunk"};
}

}  // namespace quarrion::sounds
