// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "common/error.h"
#include "game/assets/sounds/synth.h"
#include "game/assets/sounds/wave_file.h"

namespace quarrion::sounds {

// One of the game's fourteen sound effects as it is shipped: its number (1..14, the sound list's
// item plus one), the stored format and length, whether the game loops it, and its recipe.
struct SoundEffect {
  int number;
  int sampleRate;
  int bitsPerSample;
  double seconds;
  bool looped;
  double peak;  // largest level in the file; 0.84 is about -1.5 dBFS
  Samples (*make)(double sampleRate, int frames);

  int Frames() const;
};

// All fourteen, in sound-number order.
std::span<const SoundEffect> SoundTable();

// The file a sound is stored in, inside the game folder's "sounds" folder: "01.wav" .. "14.wav".
std::string SoundFileName(int number);

// Runs the recipe and finishes the wave: one-shots fade in and out over a few milliseconds and
// start and end on the zero line; loops are left whole, since their end must join their start.
Wave RenderSound(const SoundEffect& sound);

// Writes every sound into `folder` (created if missing), each file replaced atomically.
std::optional<Error> WriteSoundFiles(const std::filesystem::path& folder);

}  // namespace quarrion::sounds
