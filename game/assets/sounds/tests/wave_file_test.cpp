// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/sounds/wave_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace quarrion::sounds {
namespace {

// Checks the encoder and decoder against each other and against bytes put together by hand. The
// helpers write numbers low byte first, so a test can build a header field by field. What
// EncodeWave does not produce, such as float samples, extra chunks and damaged headers, comes from
// such hand-made bytes or from patching an encoded file.
std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(std::uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

TEST(WaveFile, RoundTripKeepsFormatAndLevelsAtBothWidths) {
  for (int bits : {8, 16}) {
    SCOPED_TRACE(bits);
    Wave wave{11025, bits, 1, {0.0, 0.5, -0.5, 1.0, -1.0}};
    std::string bytes = EncodeWave(wave);
    ASSERT_EQ(bytes.size(), 44u + 5 * (bits / 8) + (bits == 8 ? 1 : 0));  // odd data is padded
    auto read = DecodeWave(bytes);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->sampleRate, 11025);
    EXPECT_EQ(read->bitsPerSample, bits);
    EXPECT_EQ(read->channels, 1);
    ASSERT_EQ(read->samples.size(), 5u);
    const double step = bits == 8 ? 1.0 / 127 : 1.0 / 32767;
    // Encoding scales by 127 or 32767 but decoding divides by 128 or 32768, so rounding is not the
    // only difference. An 8-bit 1.0 is stored as 255 and read back as 127/128, nearly a whole step
    // low.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(read->samples[i], wave.samples[i], 1.5 * step);
  }
}

TEST(WaveFile, EightBitIsUnsignedAroundTheMiddle) {
  std::string bytes = EncodeWave(Wave{11025, 8, 1, {0.0, 1.0, -1.0}});
  EXPECT_EQ(static_cast<unsigned char>(bytes[44]), 128);
  EXPECT_EQ(static_cast<unsigned char>(bytes[45]), 255);
  EXPECT_EQ(static_cast<unsigned char>(bytes[46]), 1);
}

TEST(WaveFile, ReadsFloatStereoAfterAnOddSizedUnknownChunk) {
  std::string fmt = U16(3) + U16(2) + U32(22050) + U32(22050 * 8) + U16(8) + U16(32);
  std::string data;
  for (float level : {0.25f, -0.75f}) {
    char raw[4];
    std::memcpy(raw, &level, 4);
    data.append(raw, 4);
  }
  // The LIST chunk declares 3 bytes but takes up 4 with its pad byte. A decoder that skipped only
  // 3 would look for "fmt " one byte early.
  std::string body = "WAVE" + std::string("LIST") + U32(3) + "abc" + '\0' + "fmt " + U32(16) +
                     fmt + "data" + U32(8) + data;
  auto read = DecodeWave("RIFF" + U32(body.size()) + body);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(read->channels, 2);
  EXPECT_EQ(read->Frames(), 1);
  EXPECT_DOUBLE_EQ(read->samples[0], 0.25);
  EXPECT_DOUBLE_EQ(read->samples[1], -0.75);
}

TEST(WaveFile, RejectsWhatIsNotAReadableWave) {
  std::string good = EncodeWave(Wave{22050, 16, 1, {0.1}});
  std::string twelveBit = good;
  // Byte 34 is the low byte of the bits per sample: 12 bytes of file header, 8 of chunk header,
  // then offset 14.
  twelveBit[34] = 12;
  // 36 bytes end exactly after the fmt chunk.
  std::string noData = good.substr(0, 36);
  for (const std::string& bytes : {std::string("RIFX1234WAVE"), twelveBit, noData}) {
    EXPECT_FALSE(DecodeWave(bytes));
  }
}

}  // namespace
}  // namespace quarrion::sounds
