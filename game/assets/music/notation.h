// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace quarrion::music {

// Melodies are written as text, one token per note, so that a tune reads like its score:
//   "E5:2 D#5 E5 | A4:4 r C5:2"
// A note is a letter, an optional # or b, and an octave (C4 is MIDI note 60); ":n" gives its length
// in sixteenths and stays in force for the notes after it; "r" is a rest. "|" marks a bar line and
// is checked: a phrase whose bar lines do not fall on bars is refused, which catches a mistyped
// length at once.
struct PhraseNote {
  int start;   // sixteenths from the phrase's first bar line (negative for a pickup)
  int length;  // sixteenths
  int pitch;   // MIDI note number
};

struct Phrase {
  std::vector<PhraseNote> notes;
  int end = 0;  // sixteenths from the first bar line to the end of the last note or rest
};

// `sixteenthsPerBar` checks the bar lines; `pickup` is the length of the notes before the first
// bar line.
Expected<Phrase> ParsePhrase(std::string_view text, int sixteenthsPerBar, int pickup = 0);

// MIDI note number of a name such as "C#4" or "Bb2"; -1 when it is not a note name.
int NoteNumber(std::string_view name);

}  // namespace quarrion::music
