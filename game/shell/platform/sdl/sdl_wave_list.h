// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <vector>
#include <filesystem>
#include <string>

#include "game/shell/platform/wave_list.h"

namespace quarrion::platform {

// Linear mixer volume (0..128) of a level in hundredths of a decibel: -800 gives 51, about 40%.
int MixerVolume(int hundredthsDb);

// The sound list on SDL2_mixer: item i is `sounds/NN.wav` (NN = i + 1) and plays on mixer
// channel i, so a new start of an item cuts its old one. Without an audio device the list keeps
// its marks and volumes and plays nothing.
class SdlWaveList : public WaveList {
 public:
  SdlWaveList() = default;
  ~SdlWaveList() override;
  SdlWaveList(const SdlWaveList&) = delete;
  SdlWaveList& operator=(const SdlWaveList&) = delete;

  // Reads the 14 effects (the mixer must be open); false with an error naming the file.
  bool Load(const std::filesystem::path& gameDir, std::string& error);

  int Count() const override { return kWaveCount; }
  void Play(int item) override;
  void Stop(int item) override;
  bool Playing(int item) const override;
  bool Looped(int item) const override;
  void SetLooped(int item, bool looped) override;
  int Volume(int item) const override;
  void SetVolume(int item, int hundredthsDb) override;

 private:
  static bool Valid(int item) { return item >= 0 && item < kWaveCount; }
  Mix_Chunk* LoadChunk(const std::filesystem::path& file, int item);

  std::array<Mix_Chunk*, kWaveCount> chunks_{};
  std::array<std::vector<std::int16_t>, kWaveCount> pcm_;  // the samples of chunks made from them
  std::array<bool, kWaveCount> looped_{};
  std::array<int, kWaveCount> volume_{};
};

std::filesystem::path SoundFile(const std::filesystem::path& gameDir, int item);

}  // namespace quarrion::platform
