// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "game/assets/sounds/sound_table.h"
#include "game/assets/sounds/wave_file.h"

namespace quarrion::sounds {
namespace {

namespace fs = std::filesystem;

// What the game's sound list expects of each file, independent of how the generator is written.
struct Shipped {
  int number;
  int sampleRate;
  int bits;
  double seconds;
  bool loop;
};

constexpr Shipped kShipped[] = {
    {1, 22050, 16, 0.05, false}, {2, 22050, 16, 0.04, false}, {3, 11025, 8, 0.79, false},
    {4, 22050, 16, 0.55, false}, {5, 11025, 8, 4.01, true},   {6, 22050, 16, 0.45, false},
    {7, 22050, 16, 0.02, false}, {8, 11025, 8, 2.51, false},  {9, 22050, 16, 0.04, false},
    {10, 11025, 8, 3.65, true},  {11, 11025, 8, 1.92, false}, {12, 11025, 8, 0.36, true},
    {13, 11025, 8, 0.27, false}, {14, 11025, 8, 1.23, false},
};

const double kMinus1dBFS = std::pow(10.0, -1.0 / 20.0);

std::string FileBytes(const fs::path& path) {
  auto bytes = ReadWholeFile(path);
  EXPECT_TRUE(bytes) << path;
  return bytes ? *bytes : std::string();
}

Wave LoadShipped(int number) {
  auto wave = DecodeWave(FileBytes(fs::path(QUARRION_SOUNDS_DIR) / SoundFileName(number)));
  EXPECT_TRUE(wave) << number;
  return wave ? *wave : Wave{};
}

double Rms(const std::vector<double>& s, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
  return std::sqrt(sum / std::max<std::size_t>(count, 1));
}

double Peak(const std::vector<double>& s, std::size_t from, std::size_t count) {
  double peak = 0.0;
  for (std::size_t i = from; i < from + count; ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

TEST(SoundFiles, FormatLengthAndLevelAreAsTheSoundListExpects) {
  for (const auto& want : kShipped) {
    SCOPED_TRACE(want.number);
    std::string bytes = FileBytes(fs::path(QUARRION_SOUNDS_DIR) / SoundFileName(want.number));
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(bytes[20], 1) << "PCM";
    Wave wave = *DecodeWave(bytes);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.sampleRate, want.sampleRate);
    EXPECT_EQ(wave.bitsPerSample, want.bits);
    EXPECT_NEAR(wave.Seconds(), want.seconds, 0.1 * want.seconds);
    double peak = Peak(wave.samples, 0, wave.samples.size());
    EXPECT_LE(peak, kMinus1dBFS);
    EXPECT_GT(Rms(wave.samples, 0, wave.samples.size()), 0.02) << "audible";
  }
}

TEST(SoundFiles, OneShotsFadeInAndOutFromTheZeroLine) {
  for (const auto& want : kShipped) {
    if (want.loop) continue;
    SCOPED_TRACE(want.number);
    Wave wave = LoadShipped(want.number);
    ASSERT_GT(wave.samples.size(), 100u);
    EXPECT_EQ(wave.samples.front(), 0.0);
    EXPECT_EQ(wave.samples.back(), 0.0);
    // Half a millisecond into a fade of a few, the level is still a small part of the peak.
    const std::size_t edge = want.sampleRate / 2000;
    const double peak = Peak(wave.samples, 0, wave.samples.size());
    EXPECT_LT(Peak(wave.samples, 0, edge), 0.15 * peak);
    EXPECT_LT(Peak(wave.samples, wave.samples.size() - edge, edge), 0.15 * peak);
  }
}

TEST(SoundFiles, LoopsJoinTheirStartWithoutAStepOrAJumpInLevel) {
  // Each loop's level is compared across the seam over a window that suits its content: the
  // ticks of sound 12 come three to a loop, so its window is one tick long.
  struct Seam {
    int number;
    double window;
  };
  for (const Seam seam : {Seam{5, 0.1}, Seam{10, 0.1}, Seam{12, 0.12}}) {
    SCOPED_TRACE(seam.number);
    Wave wave = LoadShipped(seam.number);
    const auto& s = wave.samples;
    const std::size_t n = s.size();
    // A smooth join bends no more sharply than the wave does elsewhere: compare the second
    // differences across the seam with the wave's own.
    auto bend = [&](std::size_t i) { return std::abs(s[(i + 1) % n] - 2 * s[i] + s[(i + n - 1) % n]); };
    std::vector<double> bends;
    for (std::size_t i = 1; i + 1 < n; ++i) bends.push_back(bend(i));
    std::sort(bends.begin(), bends.end());
    const double usualBend = bends[bends.size() * 99 / 100];
    EXPECT_LE(bend(n - 1), usualBend);
    EXPECT_LE(bend(0), usualBend);

    const std::size_t window = static_cast<std::size_t>(seam.window * wave.sampleRate);
    double before = Rms(s, s.size() - window, window);
    double after = Rms(s, 0, window);
    EXPECT_LT(after / before, 2.0);
    EXPECT_GT(after / before, 0.5);
  }
}

TEST(SoundFiles, LowThudsAndBrightChimesSitWhereTheirEventsNeedThem) {
  // The energy-weighted mean frequency, from how much the wave moves from sample to sample.
  struct Pitch {
    int number;
    double atLeastHz;
    double atMostHz;
  };
  for (const auto& want : {Pitch{2, 40, 300}, Pitch{13, 80, 600}, Pitch{14, 20, 1000},
                           Pitch{7, 2000, 8000}, Pitch{9, 2000, 8000}, Pitch{5, 100, 600}}) {
    SCOPED_TRACE(want.number);
    Wave wave = LoadShipped(want.number);
    const auto& s = wave.samples;
    double moves = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) moves += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    double ratio = std::sqrt(moves / (s.size() - 1)) / Rms(s, 0, s.size());
    double hz = wave.sampleRate / 3.14159265 * std::asin(std::min(1.0, ratio / 2));
    EXPECT_GE(hz, want.atLeastHz);
    EXPECT_LE(hz, want.atMostHz);
  }
}

TEST(SoundFiles, GeneratorWritesIdenticalFilesOnEveryRun) {
  const fs::path scratch = fs::path(QUARRION_TEST_SCRATCH) / "sounds";
  fs::remove_all(scratch);
  ASSERT_FALSE(WriteSoundFiles(scratch / "a"));
  ASSERT_FALSE(WriteSoundFiles(scratch / "b"));
  for (const auto& want : kShipped) {
    SCOPED_TRACE(want.number);
    std::string name = SoundFileName(want.number);
    std::string first = FileBytes(scratch / "a" / name);
    EXPECT_EQ(first, FileBytes(scratch / "b" / name));
    // The build's own run, in another process, wrote the same bytes.
    EXPECT_EQ(first, FileBytes(fs::path(QUARRION_SOUNDS_DIR) / name));
  }
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace quarrion::sounds
