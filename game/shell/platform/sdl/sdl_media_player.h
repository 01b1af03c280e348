#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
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

// The music volume that keeps FluidSynth's output of our tracks below full scale.
inline constexpr int kMusicVolume = 43;

// The media player on SDL2_mixer music (MIDI through FluidSynth). The window's loop calls
// DeliverNotify, which notices the end of a track, changes the mode and runs the notify handler
// on the loop's thread. A track ends when it has played for the length of its MIDI data:
// FluidSynth lets the last notes ring on and reports its end seconds later, which would put a
// gap into every loop. (Its report, which comes on the audio thread and only sets an atomic
// flag, ends a track whose length is unknown.) A player without audio (no device, no soundfont,
// or none yet) keeps its modes and its clock but plays nothing.
class SdlMediaPlayer : public MediaPlayer {
 public:
  explicit SdlMediaPlayer(const Clock& clock) : clock_(clock) {}
  ~SdlMediaPlayer() override;
  SdlMediaPlayer(const SdlMediaPlayer&) = delete;
  SdlMediaPlayer& operator=(const SdlMediaPlayer&) = delete;

  // The mixer is open with a soundfont: tracks opened from now on sound, and their end is
  // listened for. Called before any track is opened.
  void StartSounding();

  void SetFileName(const std::string& path) override { fileName_ = path; }
  const std::string& FileName() const override { return fileName_; }
  bool Open() override;
  void Play() override;
  void Stop() override;
  void Pause() override;
  MediaMode Mode() const override { return mode_; }
  void SetNotify(bool notify) override { notify_ = notify; }
  bool Notify() const override { return notify_; }
  void SetOnNotify(std::function<void()> handler) override { onNotify_ = std::move(handler); }

  void DeliverNotify();

  // How many tracks keep a synthesizer ready (each holds a copy of the soundfont).
  std::size_t KeptTracks() const { return loaded_.size(); }

 private:
  void Halt();
  Mix_Music* Load(std::vector<std::uint8_t> bytes);
  void ForgetOldTracks();
  std::int64_t PlayedMs() const;
  bool AtEnd() const;

  bool audible_ = false;
  const Clock& clock_;
  std::optional<double> lengthMs_;
  std::int64_t playedMs_ = 0;       // before the current stretch of playing
  std::int64_t playingSince_ = 0;   // clock time the current stretch began
  std::string fileName_;
  Mix_Music* music_ = nullptr;  // the open track, owned by loaded_
  struct Loaded {
    std::vector<std::uint8_t> bytes;
    Mix_Music* music = nullptr;
    std::uint64_t lastUse = 0;
  };
  static constexpr std::size_t kKeptTracks = 2;
  std::map<std::string, Loaded> loaded_;  // by file name
  std::uint64_t uses_ = 0;
  MediaMode mode_ = MediaMode::kNotReady;
  bool started_ = false;  // the mixer holds the track (playing or paused at a position)
  bool notify_ = false;
  std::function<void()> onNotify_;
};

}  // namespace quarrion::platform
