#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "game/assets/music/music_tracks.h"
#include "game/shell/platform/tests/sdl_test_support.h"

namespace quarrion::platform {
namespace {

struct Level {
  int peak = 0;     // largest sample magnitude
  long clipped = 0;  // samples at full scale
};

// Runs `play` on a platform whose audio goes to a file through SDL's disk driver, lets it sound
// for `ms`, and measures what was written (16-bit samples, as the mixer opens the device).
template <typename Play>
Level RecordFor(const std::string& name, int ms, Play play) {
  const auto file = ScratchFolder("audio") / (name + ".raw");
  std::filesystem::remove(file);
  {
    auto platform = StartHeadless("disk", file.string());
    if (platform == nullptr || !platform->audible()) {
      ADD_FAILURE() << "no disk audio";
      return {};
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    EXPECT_EQ(format, AUDIO_S16SYS);
    play(*platform);
    platform->clock.Sleep(ms);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Level level;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    Sint16 sample = 0;
    std::memcpy(&sample, &bytes[i], 2);
    const int magnitude = std::abs(static_cast<int>(sample));
    level.peak = std::max(level.peak, magnitude);
    if (magnitude >= 32767) ++level.clipped;
  }
  EXPECT_GT(bytes.size(), 44100u) << "the disk driver wrote less than a quarter second";
  return level;
}

TEST(SdlAudio, EffectsSoundAndTheirVolumeIsInDecibels) {
  const Level full = RecordFor("effect-full", 700, [](SdlPlatform& p) { p.waveList->Play(3); });
  const Level quiet = RecordFor("effect-quiet", 700, [](SdlPlatform& p) {
    p.waveList->SetVolume(3, -800);
    p.waveList->Play(3);
  });
  EXPECT_GT(full.peak, 3000);
  EXPECT_EQ(full.clipped, 0);
  EXPECT_NEAR(static_cast<double>(quiet.peak) / full.peak, 0.398, 0.03);  // -8 dB
  EXPECT_EQ(MixerVolume(0), 128);
  EXPECT_EQ(MixerVolume(-800), 51);
}

TEST(SdlAudio, MidiTrackThroughTheSoundfontSoundsWithoutClipping) {
  const auto track = music::MusicTracks()[0];
  const auto file = ScratchFolder("audio") / std::string(track.fileName);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(track.bytes.data()), static_cast<std::streamsize>(track.bytes.size()));
  const Level level = RecordFor("music", 3000, [&](SdlPlatform& p) {
    ASSERT_TRUE(p.musicAudible());
    p.mp1->SetFileName(file.string());
    ASSERT_TRUE(p.mp1->Open());
    p.mp1->Play();
    EXPECT_EQ(p.mp1->Mode(), MediaMode::kPlaying);
  });
  EXPECT_GT(level.peak, 1000);
  EXPECT_EQ(level.clipped, 0);
}

// One quarter-second note, then the end of the track.
constexpr unsigned char kShortTune[] = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,  // format 0, one track, 480 a quarter
    'M', 'T', 'r', 'k', 0, 0, 0, 16,                        //
    0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x64,               // piano, middle C on
    0x81, 0x70, 0x80, 0x3C, 0x00,                           // off after 240 ticks
    0x00, 0xFF, 0x2F, 0x00,                                 // end of track
};

struct QuietWindow : WindowHandler {
  void KeyDown(int, bool) override {}
  void KeyUp(int, bool) override {}
  bool Idle() override { return false; }
  void Closing() override {}
  void ToggleFullScreenRequested() override {}
};

TEST(SdlAudio, EndOfTrackNotifiesFromTheLoopThread) {
  const auto file = ScratchFolder("audio") / "short.mid";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(kShortTune), sizeof kShortTune);
  auto platform = StartHeadless("disk", (ScratchFolder("audio") / "short.raw").string());
  ASSERT_NE(platform, nullptr);
  ASSERT_TRUE(platform->musicAudible());
  MediaPlayer& mp1 = *platform->mp1;
  std::thread::id notifiedOn;
  MediaMode modeWhenNotified = MediaMode::kPlaying;
  mp1.SetOnNotify([&] {
    notifiedOn = std::this_thread::get_id();
    modeWhenNotified = mp1.Mode();
    platform->window->Quit(0);
  });
  mp1.SetFileName(file.string());
  ASSERT_TRUE(mp1.Open());
  mp1.Play();
  mp1.SetNotify(true);
  Timer watchdog(10000);
  watchdog.SetOnTimer([&] { platform->window->Quit(1); });
  platform->window->AddTimer(watchdog);
  watchdog.SetEnabled(true);
  const std::int64_t start = platform->clock.TickCount();
  QuietWindow handler;
  EXPECT_EQ(platform->window->Run(handler), 0) << "no notify within 10 s";
  EXPECT_EQ(notifiedOn, std::this_thread::get_id());
  EXPECT_EQ(modeWhenNotified, MediaMode::kStopped);
  const std::int64_t took = platform->clock.TickCount() - start;
  EXPECT_LT(took, 1000) << "the end of the track came " << took << " ms after its start";
  mp1.Play();  // a track at its end plays again from its beginning
  EXPECT_EQ(mp1.Mode(), MediaMode::kPlaying);
}

}  // namespace
}  // namespace quarrion::platform
