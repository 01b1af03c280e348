// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "common/error.h"

namespace quarrion::music {

// A chord progression written bar by bar: "Am | E7 Am | C G | E". The chords of a bar share it
// equally. Symbols: a root (C, F#, Bb ...) and a quality: none (major), m, 7, m7, maj7, dim, dim7,
// sus4, 5 (root and fifth).
struct Chord {
  int start;   // sixteenths from the start of the progression
  int length;  // sixteenths
  int root;    // pitch class, 0 = C
  std::vector<int> intervals;  // semitones above the root, starting with 0

  // The chord tone `index` (0 = root, 1 = next tone up, ...), counting on into higher octaves,
  // above the lowest root at or above `floor`.
  int Tone(int index, int floor) const;
};

Expected<std::vector<Chord>> ParseProgression(std::string_view text, int sixteenthsPerBar);

}  // namespace quarrion::music
