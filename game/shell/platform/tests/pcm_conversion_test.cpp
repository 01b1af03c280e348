// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "game/shell/platform/pcm_conversion.h"

namespace quarrion::platform {
namespace {

// Feeds small sample blocks to ToStereo16 and compares whole outputs, then checks the inputs it
// must turn down with an empty result, on which the caller falls back to the mixer's loader.
TEST(PcmConversion, WidensSpreadsAndMultipliesTheRate) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> data;
    PcmFormat format;
    int outputRate;
    std::vector<std::int16_t> expected;
  } cases[] = {
      {"8-bit mono, doubled: midpoints between samples, the last held", {128, 192, 64}, {22050, 1, 8}, 44100,
       {0, 0, 8192, 8192, 16384, 16384, 0, 0, -16384, -16384, -16384, -16384}},
      {"16-bit mono at the output rate", {0x00, 0x80, 0xFF, 0x7F}, {44100, 1, 16}, 44100,
       {-32768, -32768, 32767, 32767}},
      {"16-bit stereo keeps its sides", {0x10, 0x00, 0xF0, 0xFF}, {44100, 2, 16}, 44100, {16, -16}},
      {"four times, straight line", {128, 160}, {11025, 1, 8}, 44100,
       {0, 0, 2048, 2048, 4096, 4096, 6144, 6144, 8192, 8192, 8192, 8192, 8192, 8192, 8192, 8192}},
  };
  for (const Case& c : cases) {
    // Unsigned 8-bit silence is 128, so 192 becomes (192 - 128) * 256 = 16384. Doubling the rate
    // puts 8192 between it and the silence before it, and each value appears twice, for left and
    // right.
    auto out = ToStereo16(c.data, c.format, c.outputRate);
    ASSERT_TRUE(out.has_value()) << c.what;
    EXPECT_EQ(*out, c.expected) << c.what;
  }
}

TEST(PcmConversion, OtherRatesAndFormatsAreLeftToTheMixer) {
  const std::vector<std::uint8_t> data{1, 2, 3, 4};
  // 44100 is no whole multiple of 48000.
  EXPECT_FALSE(ToStereo16(data, {48000, 1, 16}, 44100).has_value());
  EXPECT_FALSE(ToStereo16(data, {22050, 1, 24}, 44100).has_value());
  EXPECT_FALSE(ToStereo16(data, {22050, 6, 16}, 44100).has_value());
  // A rate of zero has no ratio to the output rate.
  EXPECT_FALSE(ToStereo16(data, {0, 1, 16}, 44100).has_value());
}

}  // namespace
}  // namespace quarrion::platform
