// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every track through a General MIDI soundfont with fluidsynth, as the game's music
// player does, and listens with numbers: the audio lasts as long as the track, is never silent for
// a quarter of a second, sounds at the loudness of every other track and peaks well below full
// scale, so that music and effects together do not clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/atomic_file.h"
#include "game/assets/music/music_catalog.h"
#include "game/assets/music/music_tracks.h"
#include "game/assets/sounds/wave_file.h"

namespace quarrion::music {
namespace {

namespace fs = std::filesystem;

fs::path FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin";
  for (std::size_t from = 0; from <= folders.size();) {
    std::size_t to = std::min(folders.find(':', from), folders.size());
    fs::path candidate = fs::path(folders.substr(from, to - from)) / program;
    if (to > from && fs::exists(candidate)) return candidate;
    from = to + 1;
  }
  return {};
}

// The soundfonts the game looks for, in its order.
fs::path FindSoundfont() {
  for (const char* path : {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
                           "/usr/share/sounds/sf2/TimGM6mb.sf2"}) {
    if (fs::exists(path)) return path;
  }
  return {};
}

// The synthesizer gain and rate the game's player runs at (kMusicGain of the SDL player).
constexpr const char* kPlayerGain = "0.4";
constexpr const char* kPlayerRate = "44100";
// Every track's loudness over its loop lies within a decibel of this, so any two lie within two.
constexpr double kTrackRmsDecibels = -24.6;
constexpr double kLoudestPeakDecibels = -3.0;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

double Decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

class MusicRender : public testing::TestWithParam<std::size_t> {};

TEST_P(MusicRender, SoundsForItsWholeLengthWithoutClipping) {
  const fs::path fluidsynth = FindOnPath("fluidsynth");
  const fs::path soundfont = FindSoundfont();
  if (fluidsynth.empty() || soundfont.empty()) GTEST_SKIP() << "fluidsynth or a GM soundfont is missing";

  const MusicTrack& track = MusicTracks()[GetParam()];
  const fs::path scratch = fs::path(QUARRION_TEST_SCRATCH) / "music-render";
  fs::create_directories(scratch);
  const fs::path midi = scratch / (std::string(track.name) + ".mid");
  const fs::path audio = scratch / (std::string(track.name) + ".wav");
  ASSERT_FALSE(SaveFileAtomically(midi, {reinterpret_cast<const char*>(track.bytes.data()), track.bytes.size()}));
  std::string command = Quoted(fluidsynth) + " -ni -q -g " + kPlayerGain + " -F " + Quoted(audio) + " -r " + kPlayerRate + " " +
                        Quoted(soundfont) + " " + Quoted(midi) + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  auto bytes = ReadWholeFile(audio, 256u << 20);
  ASSERT_TRUE(bytes) << bytes.error().message;
  auto wave = sounds::DecodeWave(*bytes);
  ASSERT_TRUE(wave) << wave.error().message;

  Song song = TrackRecipes()[GetParam()].compose();
  const double composed = song.BarTick(song.bars()) / double(Song::kTicksPerQuarter) * 60.0 / song.beatsPerMinute();
  EXPECT_GE(wave->Seconds(), composed);
  EXPECT_LE(wave->Seconds(), composed + 15.0) << "only the ring-out follows the last bar";

  const auto& s = wave->samples;
  const std::size_t channels = wave->channels;
  double peak = 0.0;
  for (double level : s) peak = std::max(peak, std::abs(level));
  EXPECT_LT(Decibels(peak), kLoudestPeakDecibels) << "too close to full scale";

  const std::size_t window = wave->sampleRate / 4;
  const std::size_t composedFrames = static_cast<std::size_t>(composed * wave->sampleRate);
  double quietest = 0.0, total = 0.0;
  for (std::size_t from = 0; from + window <= composedFrames; from += window) {
    double sum = 0.0;
    for (std::size_t i = from * channels; i < (from + window) * channels; ++i) sum += s[i] * s[i];
    total += sum;
    quietest = std::min(quietest, Decibels(std::sqrt(sum / (window * channels))));
  }
  EXPECT_GT(quietest, -50.0) << "a silent quarter second inside the track";
  EXPECT_NEAR(Decibels(std::sqrt(total / (composedFrames * channels))), kTrackRmsDecibels, 1.0)
      << "not as loud as the other tracks";
  fs::remove(audio);
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, MusicRender, testing::Range<std::size_t>(0, 6),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           return std::string(MusicTracks()[info.param].name);
                         });

}  // namespace
}  // namespace quarrion::music
