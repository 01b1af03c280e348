// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_media_player.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "game/shell/platform/midi_length.h"

namespace quarrion::platform {
namespace {

std::int16_t ToSample(float value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::optional<std::filesystem::path> FindSoundFont(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& path : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> DefaultSoundFonts() {
  return {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

SdlMediaPlayer::~SdlMediaPlayer() {
  if (hooked_) Mix_HookMusic(nullptr, nullptr);  // waits for the audio thread to leave the hook
  FreeSynth();
}

void SdlMediaPlayer::StartSounding(std::filesystem::path soundFont) {
  soundFont_ = std::move(soundFont);
  if (!audible()) return;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) {
    std::fprintf(stderr, "Quarrgame: the mixer does not take 16-bit samples; the music is silent\n");
    soundFont_.clear();
    return;
  }
  rate_ = rate;
  channels_ = channels;
  Mix_HookMusic(&SdlMediaPlayer::RenderHook, this);
  hooked_ = true;
}

bool SdlMediaPlayer::MakeSynth() {
  settings_ = new_fluid_settings();
  if (settings_ == nullptr) return false;
  fluid_settings_setnum(settings_, "synth.sample-rate", rate_);
  fluid_settings_setnum(settings_, "synth.gain", kMusicGain);
  // The sequencer's time is the samples rendered, and it runs into the next pass of a loop
  // without resetting the synthesizer, so the last notes ring into the first bar.
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  fluid_settings_setint(settings_, "player.reset-synth", 0);
  synth_ = new_fluid_synth(settings_);
  if (synth_ == nullptr || fluid_synth_sfload(synth_, soundFont_.c_str(), 1) == FLUID_FAILED) {
    FreeSynth();
    return false;
  }
  return true;
}

void SdlMediaPlayer::FreeSynth() {
  std::lock_guard lock(audioLock_);
  rendering_ = false;
  if (sequencer_ != nullptr) delete_fluid_player(sequencer_);
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
  sequencer_ = nullptr;
  synth_ = nullptr;
  settings_ = nullptr;
}

// A fresh sequencer on a reset synthesizer: nothing of what played before sounds on, and the
// track starts at its first bar.
void SdlMediaPlayer::Sequence() {
  if (sequencer_ != nullptr) delete_fluid_player(sequencer_);
  fluid_synth_system_reset(synth_);
  DrainEffects();
  sequencer_ = new_fluid_player(synth_);
  if (sequencer_ == nullptr) return;
  fluid_player_add_mem(sequencer_, bytes_.data(), bytes_.size());
  fluid_player_set_loop(sequencer_, -1);
  fluid_player_play(sequencer_);
  trackFrames_ = lengthMs_ ? std::llround(*lengthMs_ * rate_ / 1000.0) : 0;
  framesInPass_ = 0;
}

// The reset silences every voice, but the reverb and chorus still hold what they were given when
// the last track was cut: they are run on, unheard, until they have died away.
void SdlMediaPlayer::DrainEffects() {
  constexpr int kChunk = 1024;
  constexpr float kSilent = 0.5f / 32768;  // below half a step of the 16-bit output
  left_.resize(std::max<std::size_t>(left_.size(), kChunk));
  right_.resize(std::max<std::size_t>(right_.size(), kChunk));
  for (int rendered = 0; rendered < kMaxDrainSeconds * rate_; rendered += kChunk) {
    fluid_synth_write_float(synth_, kChunk, left_.data(), 0, 1, right_.data(), 0, 1);
    float loudest = 0;
    for (int i = 0; i < kChunk; ++i) loudest = std::max({loudest, std::abs(left_[i]), std::abs(right_[i])});
    if (loudest < kSilent) return;
  }
}

void SdlMediaPlayer::SetRendering(bool rendering) {
  std::lock_guard lock(audioLock_);
  rendering_ = rendering && sequencer_ != nullptr;
}

bool SdlMediaPlayer::Open() {
  SetRendering(false);
  mode_ = MediaMode::kNotReady;
  started_ = false;
  std::ifstream in(fileName_, std::ios::binary);
  if (!in) return false;
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  lengthMs_ = MidiLengthMs(bytes_);
  if (!lengthMs_) return false;
  if (audible() && synth_ == nullptr && !MakeSynth()) {
    std::fprintf(stderr, "Quarrgame: %s: cannot load the soundfont; the music is silent\n",
                 soundFont_.c_str());
    soundFont_.clear();
  }
  mode_ = MediaMode::kStopped;
  return true;
}

void SdlMediaPlayer::Play() {
  if (mode_ == MediaMode::kNotReady || mode_ == MediaMode::kPlaying) return;
  if (!started_) {
    if (audible()) {
      std::lock_guard lock(audioLock_);
      Sequence();
    }
    endsPassed_.store(0);
    stoppedAtEnd_.store(false);
    silentPlayedMs_ = 0;
  }
  started_ = true;
  silentSince_ = clock_.TickCount();
  SetRendering(true);
  mode_ = MediaMode::kPlaying;
}

// Stop keeps the position, as the player's stop does; the next Play goes on from there, and Open
// starts the next track from its beginning.
void SdlMediaPlayer::Stop() {
  if (mode_ == MediaMode::kNotReady) return;
  SetRendering(false);
  if (mode_ == MediaMode::kPlaying) silentPlayedMs_ += clock_.TickCount() - silentSince_;
  mode_ = MediaMode::kStopped;
}

void SdlMediaPlayer::Pause() {
  if (mode_ != MediaMode::kPlaying) return;
  SetRendering(false);
  silentPlayedMs_ += clock_.TickCount() - silentSince_;
  mode_ = MediaMode::kPaused;
}

bool SdlMediaPlayer::SilentAtEnd() const {
  return mode_ == MediaMode::kPlaying && lengthMs_ &&
         static_cast<double>(silentPlayedMs_ + clock_.TickCount() - silentSince_) >= *lengthMs_;
}

void SdlMediaPlayer::DeliverNotify() {
  if (mode_ != MediaMode::kPlaying) return;
  const bool ended = audible() ? endsPassed_.exchange(0) > 0 || stoppedAtEnd_.exchange(false)
                               : SilentAtEnd();
  if (!ended) return;
  mode_ = MediaMode::kStopped;
  if (!audible()) {
    started_ = false;
  }
  if (notify_.load() && onNotify_) onNotify_();
  if (mode_ == MediaMode::kStopped) {
    // Nobody played it on: the track stands at its end, and the next Play starts it again.
    SetRendering(false);
    started_ = false;
  }
}

void SdlMediaPlayer::RenderHook(void* self, std::uint8_t* stream, int bytes) {
  const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) /
                     static_cast<SdlMediaPlayer*>(self)->channels_;
  static_cast<SdlMediaPlayer*>(self)->Render(reinterpret_cast<std::int16_t*>(stream), frames);
}

// On the audio thread. Renders up to each loop point and counts it; without the notify flag the
// track stops there and the rest of the buffer stays silent.
void SdlMediaPlayer::Render(std::int16_t* out, int frames) {
  std::lock_guard lock(audioLock_);
  std::memset(out, 0, static_cast<std::size_t>(frames) * channels_ * sizeof(std::int16_t));
  if (!rendering_ || synth_ == nullptr) return;
  if (left_.size() < static_cast<std::size_t>(frames)) {
    left_.resize(static_cast<std::size_t>(frames));
    right_.resize(static_cast<std::size_t>(frames));
  }
  int done = 0;
  while (done < frames && rendering_) {
    int chunk = frames - done;
    if (trackFrames_ > 0) chunk = static_cast<int>(std::min<std::int64_t>(chunk, trackFrames_ - framesInPass_));
    if (chunk > 0) {
      fluid_synth_write_float(synth_, chunk, left_.data(), 0, 1, right_.data(), 0, 1);
      std::int16_t* frame = out + static_cast<std::ptrdiff_t>(done) * channels_;
      for (int i = 0; i < chunk; ++i, frame += channels_) {
        if (channels_ == 1) {
          frame[0] = ToSample((left_[i] + right_[i]) / 2);
        } else {
          frame[0] = ToSample(left_[i]);
          frame[1] = ToSample(right_[i]);
        }
      }
      done += chunk;
      framesInPass_ += chunk;
    }
    if (trackFrames_ > 0 && framesInPass_ >= trackFrames_) {
      framesInPass_ = 0;
      if (notify_.load()) {
        endsPassed_.fetch_add(1);
      } else {
        rendering_ = false;
        stoppedAtEnd_.store(true);
      }
    }
  }
}

}  // namespace quarrion::platform
