/*
 * Runs the SDL platform's audio end to end, without a real device. Some tests let SDL's disk
 * driver write the mixed sound to a file and judge its samples for loudness, clipping and gaps;
 * others look only at player modes, notifies and kept tracks. RecordFor ties this together: it
 * starts a platform, runs the test's own steps, ends the platform and then loads the samples.
 * Tests that wait for a notify run the window's loop.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/assets/music/music_tracks.h"
#include "game/shell/platform/tests/sdl_test_support.h"

namespace quarrion::platform {
namespace {

// What SDL's disk driver wrote: 16-bit samples, channels interleaved, as the mixer opens the device.
struct Recording {
  std::vector<Sint16> samples;
  int rate = 0, channels = 0;

  // Largest absolute sample in [from, to), counted in single samples of either channel, not
  // frames. An end past the recording is cut to its size, and an empty range gives 0.
  int Peak(std::size_t from = 0, std::size_t to = SIZE_MAX) const {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
      peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
  }
  // Counts samples at either limit of 16 bits, where a mix that was too loud would be cut off.
  long Clipped() const {
    return std::count_if(samples.begin(), samples.end(), [](Sint16 v) { return v == 32767 || v == -32768; });
  }
};

// Runs `play` on a platform whose audio goes to a file through SDL's disk driver, lets it sound
// for `ms` more, and reads back what was written.
template <typename Play>
Recording RecordFor(const std::string& name, int ms, Play play) {
  const auto file = ScratchFolder("audio") / (name + ".raw");
  // Without this, a recording left by an earlier run could be read as the new one if nothing were
  // written.
  std::filesystem::remove(file);
  Recording out;
  {
    // The platform lives only inside this block, so it is destroyed before the file is read below.
    auto platform = StartHeadless("disk", file.string());
    if (platform == nullptr || !platform->audible()) {
      ADD_FAILURE() << "no disk audio";
      return out;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&out.rate, &format, &out.channels);
    EXPECT_EQ(format, AUDIO_S16SYS);
    play(*platform);
    platform->clock.Sleep(ms);
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  out.samples.resize(bytes.size() / 2);
  std::memcpy(out.samples.data(), bytes.data(), out.samples.size() * 2);
  // At 44100 Hz, two channels and two bytes a sample, a second takes 176400 bytes, a quarter of it
  // 44100.
  EXPECT_GT(bytes.size(), 44100u) << "the disk driver wrote less than a quarter second";
  return out;
}

TEST(SdlAudio, EffectsSoundAndTheirVolumeIsInDecibels) {
  const Recording full = RecordFor("effect-full", 700, [](SdlPlatform& p) { p.waveList->Play(3); });
  const Recording quiet = RecordFor("effect-quiet", 700, [](SdlPlatform& p) {
    // Volume is in hundredths of a decibel: -800 is -8 dB, a factor of 10^(-8/20) = 0.398. On the
    // mixer's scale of 0 to 128 that is about 50.96, rounded to 51.
    p.waveList->SetVolume(3, -800);
    p.waveList->Play(3);
  });
  EXPECT_GT(full.Peak(), 3000);
  EXPECT_EQ(full.Clipped(), 0);
  EXPECT_NEAR(static_cast<double>(quiet.Peak()) / full.Peak(), 0.398, 0.03);  // -8 dB
  EXPECT_EQ(MixerVolume(0), 128);
  EXPECT_EQ(MixerVolume(-800), 51);
}

TEST(SdlAudio, MidiTrackThroughTheSoundfontSoundsWithoutClipping) {
  const auto track = music::MusicTracks()[0];
  const auto file = ScratchFolder("audio") / std::string(track.fileName);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(track.bytes.data()), static_cast<std::streamsize>(track.bytes.size()));
  const Recording music = RecordFor("music", 3000, [&](SdlPlatform& p) {
    // A failed ASSERT here leaves only the lambda; RecordFor goes on, and the checks on the
    // recording still run.
    ASSERT_TRUE(p.musicAudible());
    p.mp1->SetFileName(file.string());
    ASSERT_TRUE(p.mp1->Open());
    p.mp1->Play();
    EXPECT_EQ(p.mp1->Mode(), MediaMode::kPlaying);
  });
  EXPECT_GT(music.Peak(), 1000);
  EXPECT_EQ(music.Clipped(), 0);
}

// One quarter-second note, then the end of the track.
constexpr unsigned char kShortTune[] = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,  // format 0, one track, 480 a quarter
    'M', 'T', 'r', 'k', 0, 0, 0, 16,                        //
    0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x64,               // piano, middle C on
    0x81, 0x70, 0x80, 0x3C, 0x00,                           // off after 240 ticks
    0x00, 0xFF, 0x2F, 0x00,                                 // end of track
};

// Ignores keys and reports no unfinished idle work, for tests that need the loop but not its
// input.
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
  // Start values that fail the checks below if the notify never comes: a default id matches no
  // running thread, and the mode expected later is kStopped.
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
  // Ends the loop with exit code 1 if no notify comes, so the test fails instead of hanging; the
  // notify itself quits with 0.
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
  // The 240-tick note lasts 250 ms at the default tempo. The upper limit leaves 350 ms for delays
  // in noticing the end.
  EXPECT_GE(took, 250) << "the track ended before its last note";
  EXPECT_LT(took, 600) << "the end of the track came " << took << " ms after its start";
  mp1.Play();  // a track at its end plays again from its beginning
  EXPECT_EQ(mp1.Mode(), MediaMode::kPlaying);
}

TEST(SdlAudio, TrackReplayedFromItsNotifyLoopsWithoutGap) {
  const auto file = ScratchFolder("audio") / "loop.mid";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(kShortTune), sizeof kShortTune);
  const Recording loop = RecordFor("loop", 0, [&](SdlPlatform& p) {
    ASSERT_TRUE(p.musicAudible());
    MediaPlayer& mp1 = *p.mp1;
    mp1.SetOnNotify([&] {
      if (mp1.Mode() == MediaMode::kStopped) mp1.Play();  // as the game loops its music
    });
    mp1.SetFileName(file.string());
    ASSERT_TRUE(mp1.Open());
    mp1.Play();
    // Asked for once: the handler calls only Play, yet the 250 ms tune must go on being notified
    // for the whole 1.6 s.
    mp1.SetNotify(true);
    Timer stop(1600);
    stop.SetOnTimer([&] { p.window->Quit(0); });
    p.window->AddTimer(stop);
    stop.SetEnabled(true);
    QuietWindow handler;
    p.window->Run(handler);
    stop.SetEnabled(false);
  });
  ASSERT_GT(loop.rate, 0);
  // From the first sound on, every 50 ms of the next 1.2 s holds sound: the note starts again
  // as soon as the track has played, not when the synthesizer has fallen silent.
  std::size_t first = 0;
  while (first < loop.samples.size() && std::abs(static_cast<int>(loop.samples[first])) < 200) ++first;
  // Samples in 50 ms: a twentieth of the rate in frames, times the channels, for example 44100 /
  // 20 * 2 = 4410. Peak takes sample positions, so the channels must be counted in.
  const auto window = static_cast<std::size_t>(loop.rate / 20 * loop.channels);
  ASSERT_LT(first + 24 * window, loop.samples.size());
  for (std::size_t w = 0; w < 24; ++w)
    EXPECT_GT(loop.Peak(first + w * window, first + (w + 1) * window), 200) << "quiet at " << 50 * w << " ms";
}

TEST(SdlAudio, ReopeningATrackReadsTheFileAsItIsNow) {
  const auto file = ScratchFolder("audio") / "reopened.mid";
  auto write = [&](const void* bytes, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(static_cast<const char*>(bytes),
                                                                    static_cast<std::streamsize>(size));
  };
  auto p = StartHeadless("dummy");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->musicAudible());
  MediaPlayer& mp1 = *p->mp1;
  mp1.SetFileName(file.string());
  write(kShortTune, sizeof kShortTune);
  EXPECT_TRUE(mp1.Open());
  EXPECT_TRUE(mp1.Open()) << "the same file again";
  const char garbage[] = "not a MIDI file at all";
  write(garbage, sizeof garbage);
  // The name has not changed since the good Open, so a track kept by name alone would wrongly
  // succeed here.
  EXPECT_FALSE(mp1.Open()) << "the changed file is read again";
  EXPECT_EQ(mp1.Mode(), MediaMode::kNotReady);
  write(kShortTune, sizeof kShortTune);
  EXPECT_TRUE(mp1.Open());
  mp1.Play();
  EXPECT_EQ(mp1.Mode(), MediaMode::kPlaying);
}

// The game cycles through six tracks for hours: only the last two opened keep their synthesizer,
// and one opened again after it was let go still plays.
TEST(SdlAudio, OnlyTheLastTwoTracksKeepASynthesizer) {
  auto p = StartHeadless("dummy");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->musicAudible());
  std::vector<std::filesystem::path> files;
  for (int i = 0; i < 4; ++i) {
    files.push_back(ScratchFolder("audio") / ("track" + std::to_string(i) + ".mid"));
    std::ofstream(files.back(), std::ios::binary).write(reinterpret_cast<const char*>(kShortTune), sizeof kShortTune);
  }
  SdlMediaPlayer& mp1 = *p->mp1;
  for (const auto& file : files) {
    mp1.SetFileName(file.string());
    ASSERT_TRUE(mp1.Open()) << file;
    mp1.Play();
    // At most, not exactly, two: after the first file there is only one track to keep.
    EXPECT_LE(mp1.KeptTracks(), 2u) << file;
  }
  // Three other files were opened since this one, so its synthesizer is among those let go.
  mp1.SetFileName(files[0].string());
  ASSERT_TRUE(mp1.Open());
  mp1.Play();
  EXPECT_EQ(mp1.Mode(), MediaMode::kPlaying);
  // The files hold the same bytes, so a count of two also shows that tracks are told apart by
  // file, not by content.
  EXPECT_EQ(mp1.KeptTracks(), 2u);
}

TEST(SdlAudio, WithoutDeviceOrSoundfontTheGameRunsSilentWithTheSameModes) {
  const auto file = ScratchFolder("audio") / "silent.mid";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(kShortTune), sizeof kShortTune);
  struct Case {
    const char* what;
    const char* driver;
    std::vector<std::filesystem::path> soundFonts;
    bool effects, music;
  } cases[] = {
      {"no audio device", "no-such-driver", DefaultSoundFonts(), false, false},
      {"no soundfont", "dummy", {"/nonexistent/none.sf2"}, true, false},
  };
  for (const Case& c : cases) {
    SdlOptions options;
    options.soundFonts = c.soundFonts;
    auto p = StartHeadless(c.driver, {}, options);
    ASSERT_NE(p, nullptr) << c.what;
    EXPECT_EQ(p->audible(), c.effects) << c.what;
    EXPECT_EQ(p->musicAudible(), c.music) << c.what;
    // The looped flag is kept with or without a device, while Playing is true only where effects
    // can sound. Looping keeps wave 4 from ending before it is asked.
    p->waveList->SetLooped(4, true);
    p->waveList->Play(4);
    EXPECT_TRUE(p->waveList->Looped(4)) << c.what;
    EXPECT_EQ(p->waveList->Playing(4), c.effects) << c.what;
    MediaPlayer& mp1 = *p->mp1;
    mp1.SetFileName(file.string());
    // Without music the player still opens the file and moves through its modes, so code that
    // follows Mode works the same; a missing file is still refused.
    EXPECT_TRUE(mp1.Open()) << c.what;
    mp1.Play();
    EXPECT_EQ(mp1.Mode(), MediaMode::kPlaying) << c.what;
    mp1.Pause();
    EXPECT_EQ(mp1.Mode(), MediaMode::kPaused) << c.what;
    mp1.SetFileName((ScratchFolder("audio") / "missing.mid").string());
    EXPECT_FALSE(mp1.Open()) << c.what;
    EXPECT_EQ(mp1.Mode(), MediaMode::kNotReady) << c.what;
  }
}

}  // namespace
}  // namespace quarrion::platform
