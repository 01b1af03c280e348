// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_wave_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/shell/platform/pcm_conversion.h"

namespace quarrion::platform {

// Plays a fixed set of WAV effects through SDL_mixer. Load puts a chunk in each item's slot,
// taking samples converted here where it can and SDL_mixer's own reading otherwise. Play, Stop and
// SetVolume reach the mixer only for an item whose slot is filled, so before Load they change
// settings at most. Levels are stored in hundredths of a decibel and become mixer units when
// applied.
int MixerVolume(int hundredthsDb) {
  // Amplitude falls tenfold per 20 dB, hence 2000 in hundredths: -2000 gives a gain of 0.1, which
  // becomes 12.8 and rounds to 13.
  const double gain = std::pow(10.0, hundredthsDb / 2000.0);
  return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}

std::filesystem::path SoundFile(const std::filesystem::path& gameDir, int item) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d.wav", item + 1);
  return gameDir / "sounds" / name;
}

SdlWaveList::~SdlWaveList() {
  for (int i = 0; i < kWaveCount; ++i) {
    // A Load that failed half way leaves the later slots null.
    if (chunks_[static_cast<std::size_t>(i)] == nullptr) continue;
    // The channel has to let go of the samples before they are freed; pcm_ is still alive here, as
    // members go after this body.
    Mix_HaltChannel(i);
    Mix_FreeChunk(chunks_[static_cast<std::size_t>(i)]);
  }
}

// Our effects converted by our own code where the mixer's format allows, else by SDL_mixer.
Mix_Chunk* SdlWaveList::LoadChunk(const std::filesystem::path& file, int item) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  SDL_AudioSpec wave;
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The converter yields 16-bit stereo in native byte order, so it fits only a device opened that
  // way.
  if (format == AUDIO_S16SYS && channels == 2 && SDL_LoadWAV(file.c_str(), &wave, &data, &length) != nullptr) {
    const int bits = wave.format == AUDIO_U8 ? 8 : wave.format == AUDIO_S16LSB ? 16 : 0;
    auto pcm = ToStereo16({data, length}, {wave.freq, wave.channels, bits}, rate);
    SDL_FreeWAV(data);
    if (pcm) {
      auto& kept = pcm_[static_cast<std::size_t>(item)];
      kept = std::move(*pcm);
      // The chunk plays from our buffer, which lives as long as the list.
      return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(kept.data()), static_cast<Uint32>(kept.size() * 2));
    }
  }
  return Mix_LoadWAV(file.c_str());
}

bool SdlWaveList::Load(const std::filesystem::path& gameDir, std::string& error) {
  Mix_AllocateChannels(kWaveCount);
  for (int i = 0; i < kWaveCount; ++i) {
    const auto file = SoundFile(gameDir, i);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      error = file.string() + ": file not found";
      return false;
    }
    Mix_Chunk* chunk = LoadChunk(file, i);
    if (chunk == nullptr) {
      error = file.string() + ": " + Mix_GetError();
      return false;
    }
    chunks_[static_cast<std::size_t>(i)] = chunk;
    // SetVolume only stores a level while the slot is empty, so a level chosen before loading
    // takes effect here.
    Mix_Volume(i, MixerVolume(volume_[static_cast<std::size_t>(i)]));
  }
  return true;
}

void SdlWaveList::Play(int item) {
  if (!Valid(item) || chunks_[static_cast<std::size_t>(item)] == nullptr) return;
  Mix_PlayChannel(item, chunks_[static_cast<std::size_t>(item)], looped_[static_cast<std::size_t>(item)] ? -1 : 0);
}

void SdlWaveList::Stop(int item) {
  if (Valid(item) && chunks_[static_cast<std::size_t>(item)] != nullptr) Mix_HaltChannel(item);
}

bool SdlWaveList::Playing(int item) const {
  return Valid(item) && chunks_[static_cast<std::size_t>(item)] != nullptr && Mix_Playing(item) != 0;
}

bool SdlWaveList::Looped(int item) const { return Valid(item) && looped_[static_cast<std::size_t>(item)]; }

void SdlWaveList::SetLooped(int item, bool looped) {
  if (!Valid(item) || looped_[static_cast<std::size_t>(item)] == looped) return;
  // The loop count is fixed when a sound starts, so one already playing is cut.
  Stop(item);
  looped_[static_cast<std::size_t>(item)] = looped;
}

int SdlWaveList::Volume(int item) const { return Valid(item) ? volume_[static_cast<std::size_t>(item)] : 0; }

void SdlWaveList::SetVolume(int item, int hundredthsDb) {
  if (!Valid(item)) return;
  volume_[static_cast<std::size_t>(item)] = hundredthsDb;
  if (chunks_[static_cast<std::size_t>(item)] != nullptr) Mix_Volume(item, MixerVolume(hundredthsDb));
}

}  // namespace quarrion::platform
