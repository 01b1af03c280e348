// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/assets/music/music_tracks.h"
#include "game/shell/platform/midi_length.h"
#include "game/shell/platform/tests/sdl_test_support.h"

namespace quarrion::platform {
namespace {

// What SDL's disk driver wrote: 16-bit samples, channels interleaved, as the mixer opens the device.
struct Recording {
  std::vector<Sint16> samples;
  int rate = 0, channels = 0;

  int Peak() const { return Peak(0, samples.size()); }
  int Peak(std::size_t from, std::size_t to) const {
    const auto begin = samples.begin() + static_cast<std::ptrdiff_t>(std::min(from, samples.size()));
    const auto end = samples.begin() + static_cast<std::ptrdiff_t>(std::min(to, samples.size()));
    int peak = 0;
    for (auto it = begin; it < end; ++it) peak = std::max(peak, std::abs(static_cast<int>(*it)));
    return peak;
  }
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

// What the mixer sends to the device, taken after mixing (music and effects), with a count of the
// frames sent so far, so that a test can mark where an action fell in the stream.
class MixTap {
 public:
  MixTap() { Mix_SetPostMix(&MixTap::Take, this); }
  ~MixTap() { Mix_SetPostMix(nullptr, nullptr); }
  MixTap(const MixTap&) = delete;
  MixTap& operator=(const MixTap&) = delete;

  std::size_t Frames() {
    std::lock_guard lock(mutex_);
    return samples_.size() / 2;
  }
  // Waits (the disk driver runs as fast as it can) until `frames` more frames have been sent.
  void WaitFrames(std::size_t frames) {
    const std::size_t until = Frames() + frames;
    while (Frames() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::vector<Sint16> Samples() {
    std::lock_guard lock(mutex_);
    return samples_;
  }

 private:
  static void Take(void* self, Uint8* stream, int bytes) {
    auto* tap = static_cast<MixTap*>(self);
    std::lock_guard lock(tap->mutex_);
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    tap->samples_.insert(tap->samples_.end(), samples, samples + bytes / 2);
  }
  std::mutex mutex_;
  std::vector<Sint16> samples_;  // stereo, interleaved
};

// The first frame at or after `from` that sounds.
std::size_t Onset(const std::vector<Sint16>& samples, std::size_t from) {
  for (std::size_t i = from * 2; i < samples.size(); ++i)
    if (std::abs(static_cast<int>(samples[i])) > 100) return i / 2;
  return samples.size() / 2;
}

// How alike two stretches of `frames` frames are: 1 for the same sound, about 0 for unrelated ones.
double Likeness(const std::vector<Sint16>& samples, std::size_t a, std::size_t b, std::size_t frames) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < frames * 2; ++i) {
    const double x = samples[a * 2 + i], y = samples[b * 2 + i];
    ab += x * y;
    aa += x * x;
    bb += y * y;
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// The synthesizer starts notes on its own 64-frame blocks: the best likeness within that slack.
double BestLikeness(const std::vector<Sint16>& samples, std::size_t a, std::size_t b, std::size_t frames) {
  constexpr std::size_t kSlack = 64;
  double best = -1;
  for (std::size_t at = b - kSlack; at <= b + kSlack; ++at) best = std::max(best, Likeness(samples, a, at, frames));
  return best;
}

// A platform whose audio goes through the disk driver as fast as the driver can write it (the
// driver reads its delay when the device opens). rate: the mixer's.
std::unique_ptr<SdlPlatform> FastDiskAudio(const std::string& name, int& rate) {
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  auto p = StartHeadless("disk", (ScratchFolder("audio") / (name + ".raw")).string());
  unsetenv("SDL_DISKAUDIODELAY");
  int channels = 0;
  Uint16 format = 0;
  if (p != nullptr) Mix_QuerySpec(&rate, &format, &channels);
  EXPECT_EQ(channels, 2);
  return p;
}

std::filesystem::path WriteTrack(const music::MusicTrack& track) {
  const auto file = ScratchFolder("audio") / std::string(track.fileName);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(track.bytes.data()), static_cast<std::streamsize>(track.bytes.size()));
  return file;
}

// Every Open followed by Play starts the track at its first bar: after another track, and after a
// stop halfway in, the first two seconds of A sound as they did the first time.
TEST(SdlAudio, EveryOpenOfATrackPlaysItFromItsFirstBar) {
  const auto a = WriteTrack(music::MusicTracks()[1]);  // ~0.mid
  const auto b = WriteTrack(music::MusicTracks()[2]);  // ~1.mid
  struct Step {
    const std::filesystem::path* file;
    bool stopAfter;  // else the next Open cuts it
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"open A, open B, open A", {{&a, false}, {&b, false}, {&a, false}}},
      {"open A, stop, open A", {{&a, true}, {&a, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int rate = 0;
    auto p = FastDiskAudio("reopen", rate);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->musicAudible());
    const auto twoSeconds = static_cast<std::size_t>(2 * rate);
    MixTap tap;
    std::vector<std::size_t> starts;  // where each open of A began to play
    for (const Step& step : c.steps) {
      p->mp1->SetFileName(step.file->string());
      ASSERT_TRUE(p->mp1->Open());
      tap.WaitFrames(static_cast<std::size_t>(rate / 10));  // a tenth of silence marks the start
      if (step.file == &a) starts.push_back(tap.Frames());
      p->mp1->Play();
      tap.WaitFrames(twoSeconds + static_cast<std::size_t>(rate / 5));
      if (step.stopAfter) p->mp1->Stop();
    }
    const std::vector<Sint16> samples = tap.Samples();
    const std::size_t first = Onset(samples, starts.front() > 2048 ? starts.front() - 2048 : 0);
    ASSERT_LT(first + twoSeconds, samples.size() / 2);
    for (std::size_t i = 1; i < starts.size(); ++i) {
      const std::size_t again = Onset(samples, starts[i] - 2048);
      ASSERT_LT(again + twoSeconds, samples.size() / 2);
      EXPECT_LT(again - starts[i] + 2048, 2u * 2048) << "A started late";
      EXPECT_GT(BestLikeness(samples, first, again, twoSeconds), 0.98) << "open " << i + 1 << " of A";
    }
  }
}

// Pausing keeps the place: after Pause and Play the track goes on from where it stopped, as an
// uninterrupted play of it has it there.
TEST(SdlAudio, APausedTrackResumesWhereItPaused) {
  const auto a = WriteTrack(music::MusicTracks()[1]);
  int rate = 0;
  auto p = FastDiskAudio("pause", rate);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->musicAudible());
  const auto second = static_cast<std::size_t>(rate);
  MixTap tap;
  p->mp1->SetFileName(a.string());
  const auto playFor = [&](std::size_t frames) {
    tap.WaitFrames(second / 10);  // silence before, so that the sound's start can be found
    const std::size_t start = tap.Frames();
    p->mp1->Play();
    tap.WaitFrames(frames);
    return start;
  };
  ASSERT_TRUE(p->mp1->Open());
  const std::size_t whole = playFor(4 * second);  // the reference: A's first four seconds
  ASSERT_TRUE(p->mp1->Open());
  const std::size_t before = playFor(second + second / 2);
  p->mp1->Pause();
  EXPECT_EQ(p->mp1->Mode(), MediaMode::kPaused);
  const std::size_t after = playFor(2 * second);
  const std::vector<Sint16> samples = tap.Samples();

  // Only a paused or stopped player gives frames of exact silence; a track never does for long.
  const auto sounds = [&](std::size_t frame) { return samples[frame * 2] != 0 || samples[frame * 2 + 1] != 0; };
  const auto firstSound = [&](std::size_t frame) {
    while (frame < samples.size() / 2 && !sounds(frame)) ++frame;
    return frame;
  };
  const std::size_t reference = firstSound(whole);
  const std::size_t played = firstSound(before);
  std::size_t paused = after;  // the frame after the last one that sounded before the pause
  while (paused > played && !sounds(paused - 1)) --paused;
  const std::size_t resumed = firstSound(after);
  ASSERT_LT(resumed + second, samples.size() / 2);
  EXPECT_GT(BestLikeness(samples, reference + (paused - played), resumed, second), 0.98)
      << "the resumed track is not where it paused";
  // A start again is as alike as the reference itself (above 0.99); where the pause fell, a theme
  // that repeats its first bar can come as near as 0.7.
  EXPECT_LT(BestLikeness(samples, reference, resumed, second), 0.9) << "it started again";
}

// The track runs straight on into its beginning at its loop point: the sound on both sides of it
// is the track's end and its first bar, with no hole between them.
TEST(SdlAudio, ALoopingTrackRunsIntoItsFirstBarWithoutAHole) {
  const auto& track = music::MusicTracks()[3];  // ~2.mid, the shortest track
  const auto file = WriteTrack(track);
  const double lengthMs = *MidiLengthMs(track.bytes);
  int rate = 0;
  auto p = FastDiskAudio("loop-point", rate);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->musicAudible());
  MediaPlayer& mp1 = *p->mp1;
  int notified = 0;
  mp1.SetOnNotify([&] {
    ++notified;
    if (mp1.Mode() == MediaMode::kStopped) mp1.Play();  // as the game loops its music
  });
  mp1.SetFileName(file.string());
  ASSERT_TRUE(mp1.Open());
  MixTap tap;
  const std::size_t start = tap.Frames();
  mp1.Play();
  mp1.SetNotify(true);
  const auto loopFrames = static_cast<std::size_t>(lengthMs * rate / 1000);
  Timer stop(5);
  stop.SetOnTimer([&] {
    if (tap.Frames() > start + loopFrames + static_cast<std::size_t>(3 * rate)) p->window->Quit(0);
  });
  p->window->AddTimer(stop);
  stop.SetEnabled(true);
  QuietWindow handler;
  p->window->Run(handler);
  stop.SetEnabled(false);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(mp1.Mode(), MediaMode::kPlaying);

  const std::vector<Sint16> samples = tap.Samples();
  const std::size_t first = Onset(samples, start);
  const std::size_t loop = first + loopFrames;
  ASSERT_LT(loop + static_cast<std::size_t>(3 * rate), samples.size() / 2);
  // Every 50 ms of the last second before the loop point holds sound, and every 50 ms of the two
  // seconds after it sounds at least as loud as the same stretch of the first pass: no hole.
  const auto window = static_cast<std::size_t>(rate / 20);
  const auto peak = [&](std::size_t from) {
    int most = 0;
    for (std::size_t i = from * 2; i < (from + window) * 2; ++i)
      most = std::max(most, std::abs(static_cast<int>(samples[i])));
    return most;
  };
  for (std::size_t w = 0; w < 20; ++w) {
    EXPECT_GT(peak(loop - static_cast<std::size_t>(rate) + w * window), 300)
        << "quiet at " << 50 * static_cast<int>(w) - 1000 << " ms from the loop point";
  }
  for (std::size_t w = 0; w < 40; ++w) {
    EXPECT_GE(peak(loop + w * window), peak(first + w * window) * 7 / 10)
        << "a hole at " << 50 * w << " ms after the loop point";
  }
  // Once what rang on of the last bar has died away, the second pass is the first one again.
  const auto second = static_cast<std::size_t>(rate);
  EXPECT_GT(BestLikeness(samples, first + second, loop + second, second), 0.85);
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
