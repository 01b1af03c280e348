// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/pcm_conversion.h"

namespace quarrion::platform {
namespace {

// Converts interleaved PCM to 16-bit stereo by reading each frame and the one after it, then
// writing evenly spaced steps from the first towards the second. `Sample` hides the stored width,
// so the loop in `ToStereo16` works on 16-bit values only.
int Sample(std::span<const std::uint8_t> data, int bits, std::size_t index) {
  // Unsigned 8-bit silence is 128: 128 becomes 0, 0 becomes -32768 and 255 becomes 32512.
  if (bits == 8) return (static_cast<int>(data[index]) - 128) * 256;
  const auto lo = data[2 * index], hi = data[2 * index + 1];
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace

std::optional<std::vector<std::int16_t>> ToStereo16(std::span<const std::uint8_t> data, PcmFormat format,
                                                     int outputRate) {
  // The rate is tested first because the remainder would otherwise divide by zero.
  if (format.rate <= 0 || outputRate % format.rate != 0 || (format.bits != 8 && format.bits != 16) ||
      (format.channels != 1 && format.channels != 2))
    return std::nullopt;
  const int factor = outputRate / format.rate;
  // Bytes that do not fill a whole frame are dropped: 10 bytes of 16-bit stereo are 2 frames.
  const std::size_t frames = data.size() / static_cast<std::size_t>(format.bits / 8 * format.channels);
  std::vector<std::int16_t> out;
  out.reserve(frames * static_cast<std::size_t>(factor) * 2);
  for (std::size_t f = 0; f < frames; ++f) {
    const std::size_t next = f + 1 < frames ? f + 1 : f;  // the last frame is held
    int now[2], then[2];
    for (int c = 0; c < 2; ++c) {
      const int channel = format.channels == 2 ? c : 0;
      now[c] = Sample(data, format.bits, f * static_cast<std::size_t>(format.channels) + static_cast<std::size_t>(channel));
      then[c] = Sample(data, format.bits, next * static_cast<std::size_t>(format.channels) + static_cast<std::size_t>(channel));
    }
    // With a factor of 4, going from 0 to 100 writes 0, 25, 50, 75; the 100 itself opens the next
    // frame.
    for (int step = 0; step < factor; ++step)
      for (int c = 0; c < 2; ++c)
        out.push_back(static_cast<std::int16_t>(now[c] + (then[c] - now[c]) * step / factor));
  }
  return out;
}

}  // namespace quarrion::platform
