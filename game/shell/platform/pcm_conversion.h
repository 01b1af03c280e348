// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quarrion::platform {

// PCM as our sound files hold it: mono or stereo, 8-bit unsigned or 16-bit signed samples.
struct PcmFormat {
  int rate = 0;
  int channels = 1;
  int bits = 16;  // 8: unsigned, 16: signed little-endian
};

// The effects in the mixer's output format, 16-bit signed stereo at `outputRate`: every sample
// widened to 16 bits, mono spread to both sides, and the rate multiplied up by straight lines
// between neighbouring samples. Our effects are made at 11025 and 22050 Hz for a 44100 Hz mixer,
// so this is all the resampling they need, and it costs next to nothing at start-up (the general
// resampler took tens of milliseconds for the set). Nothing when `outputRate` is not a whole
// multiple of the file's rate, or the format is not one of those above.
std::optional<std::vector<std::int16_t>> ToStereo16(std::span<const std::uint8_t> data, PcmFormat format,
                                                     int outputRate);

}  // namespace quarrion::platform
