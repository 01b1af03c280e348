// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/sounds/sound_table.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "common/atomic_file.h"
#include "game/assets/sounds/sound_recipes.h"

namespace quarrion::sounds {

namespace {

// Turns a fixed table of effects into WAV files. For each row, the recipe makes raw samples, a
// one-shot gets its ends faded, the result is scaled to the row's peak, and the encoded wave is
// saved under a name built from the row's number. Table order is the order of writing.
constexpr double kFullPeak = 0.84;
constexpr double kOneShotFadeSeconds = 0.003;

// Sound 1 plays at every step through sand, so it is stored softer still than the game's own
// -8 dB on it.
constexpr std::array<SoundEffect, 14> kSounds{{
    {1, 22050, 16, 0.05, false, 0.45, DigSand},
    {2, 22050, 16, 0.04, false, kFullPeak, StoneLands},
    {3, 11025, 8, 0.79, false, 0.7, WarningBeep},
    {4, 22050, 16, 0.55, false, kFullPeak, DiamondBurst},
    {5, 11025, 8, 4.01, true, 0.6, MagicWallHum},
    {6, 22050, 16, 0.45, false, 0.6, Slide},
    {7, 22050, 16, 0.02, false, 0.7, DiamondChime},
    {8, 11025, 8, 2.51, false, kFullPeak, ExitFanfare},
    {9, 22050, 16, 0.04, false, 0.6, DiamondLands},
    {10, 11025, 8, 3.65, true, 0.7, LavaBubbling},
    {11, 11025, 8, 1.92, false, kFullPeak, HeroKilled},
    {12, 11025, 8, 0.36, true, 0.55, BonusTick},
    {13, 11025, 8, 0.27, false, 0.75, PushRefused},
    {14, 11025, 8, 1.23, false, kFullPeak, Rumble},
}};

}  // namespace

// Rounds to the nearest sample instead of truncating: 0.79 s at 11025 Hz is 8709.75, which becomes
// 8710.
int SoundEffect::Frames() const { return static_cast<int>(std::lround(seconds * sampleRate)); }

std::span<const SoundEffect> SoundTable() { return kSounds; }

std::string SoundFileName(int number) {
  // Sixteen bytes hold the longest possible int with its sign, ".wav" and the terminator.
  char name[16];
  std::snprintf(name, sizeof name, "%02d.wav", number);
  return name;
}

Wave RenderSound(const SoundEffect& sound) {
  Samples samples = sound.make(sound.sampleRate, sound.Frames());
  if (!sound.looped) {
    FadeEnds(samples, static_cast<int>(kOneShotFadeSeconds * sound.sampleRate));
  }
  // Scaling follows the fade because fading can lower the loudest sample, which would leave the
  // file below its peak.
  ScaleToPeak(samples, sound.peak);
  return Wave{sound.sampleRate, sound.bitsPerSample, 1, std::move(samples)};
}

std::optional<Error> WriteSoundFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return Error{folder.string() + ": " + error.message()};
  for (const SoundEffect& sound : SoundTable()) {
    // The first failure ends the run; files saved before it stay in the folder.
    if (auto failed = SaveFileAtomically(folder / SoundFileName(sound.number),
                                         EncodeWave(RenderSound(sound)))) {
      return failed;
    }
  }
  return std::nullopt;
}

}  // namespace quarrion::sounds
