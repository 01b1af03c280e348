// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/platform/clock.h"
#include "game/shell/platform/media_player.h"

namespace quarrion::platform {

// The first soundfont of `candidates` that exists as a regular file.
std::optional<std::filesystem::path> FindSoundFont(const std::vector<std::filesystem::path>& candidates);
// Debian's GM soundfonts, best first.
std::vector<std::filesystem::path> DefaultSoundFonts();

// The synthesizer's gain for the music: the tracks are mastered to sound at one loudness at this
// gain, below full scale, so that music and effects together do not clip.
inline constexpr double kMusicGain = 0.4;

// The media player: MIDI tracks rendered by one FluidSynth synthesizer into SDL_mixer's music
// hook, on the audio thread.
//
// Opening a track resets the synthesizer and gives it a new sequencer, so every Open followed by
// Play starts at the track's first bar, whatever was opened before. The synthesizer (and its copy
// of the soundfont, about a tenth of a second to read) is made once, at the first Open.
//
// The end of a track is counted in rendered samples, not by a clock. While the notify flag is
// set, the sequencer runs straight on into the track's beginning, so a looping track has no hole
// and no cut note at its loop point; the window's loop then reports the end (mode kStopped, the
// notify handler runs on the loop's thread), and the handler's Play lets it go on. Without the
// flag, or when the handler does not play, the track stops at its end.
//
// A player without audio (no device, no soundfont, or none yet) keeps its modes and ends its
// tracks by the clock, but plays nothing.
class SdlMediaPlayer : public MediaPlayer {
 public:
  explicit SdlMediaPlayer(const Clock& clock) : clock_(clock) {}
  ~SdlMediaPlayer() override;
  SdlMediaPlayer(const SdlMediaPlayer&) = delete;
  SdlMediaPlayer& operator=(const SdlMediaPlayer&) = delete;

  // The mixer is open: tracks opened from now on are rendered with this soundfont into the
  // mixer's music hook. Called once, before any track is opened.
  void StartSounding(std::filesystem::path soundFont);

  void SetFileName(const std::string& path) override { fileName_ = path; }
  const std::string& FileName() const override { return fileName_; }
  bool Open() override;
  void Play() override;
  void Stop() override;
  void Pause() override;
  MediaMode Mode() const override { return mode_; }
  void SetNotify(bool notify) override { notify_.store(notify); }
  bool Notify() const override { return notify_.load(); }
  void SetOnNotify(std::function<void()> handler) override { onNotify_ = std::move(handler); }

  void DeliverNotify();

  bool audible() const { return !soundFont_.empty(); }

 private:
  static void RenderHook(void* self, std::uint8_t* stream, int bytes);
  void Render(std::int16_t* out, int frames);
  bool MakeSynth();
  void FreeSynth();
  void Sequence();  // a new sequencer at the track's start; the audio lock is held
  void DrainEffects();
  static constexpr int kMaxDrainSeconds = 4;
  void SetRendering(bool rendering);
  bool SilentAtEnd() const;

  std::filesystem::path soundFont_;
  const Clock& clock_;
  std::string fileName_;
  std::vector<std::uint8_t> bytes_;  // the open track
  std::optional<double> lengthMs_;
  MediaMode mode_ = MediaMode::kNotReady;
  bool started_ = false;  // the track stands somewhere after its start (playing or held)
  std::atomic<bool> notify_{false};
  std::function<void()> onNotify_;

  // Shared with the audio thread, under audioLock_.
  std::mutex audioLock_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* sequencer_ = nullptr;
  bool rendering_ = false;
  std::int64_t trackFrames_ = 0;   // the open track's length in frames; 0 when unknown
  std::int64_t framesInPass_ = 0;  // rendered since the track's start or its last loop point
  int rate_ = 44100, channels_ = 2;
  std::vector<float> left_, right_;
  bool hooked_ = false;

  std::atomic<int> endsPassed_{0};  // loop points the audio thread ran through
  std::atomic<bool> stoppedAtEnd_{false};

  // The clock of a player without audio.
  std::int64_t silentPlayedMs_ = 0;
  std::int64_t silentSince_ = 0;
};

}  // namespace quarrion::platform
