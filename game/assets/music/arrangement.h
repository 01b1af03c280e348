// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/assets/music/song.h"

namespace quarrion::music {

// The few ways a part plays in these tracks: a written melody, held chords, a figure stepped out
// over the chords (bass lines, arpeggios, riffs) and drum grooves. Each starts at a bar of the song;
// mistakes in the written text are reported through Song::Fail.

struct Voice {
  int transpose = 0;    // semitones
  int velocity = 90;
  int pickup = 0;       // sixteenths written before the first bar line
  double legato = 0.9;  // share of its written length a note sounds
};

// Plays the phrase (see notation.h) from the first beat of `bar`; returns the bar after it.
int PlayMelody(Song& song, Part& part, int bar, std::string_view notes, const Voice& voice = {});

// Holds every chord of the progression (see chords.h) for its whole length, `tones` tones from
// the lowest root at or above `floor`.
void PlayChords(Song& song, Part& part, int bar, std::string_view progression, int floor,
                int velocity, int tones = 3);

// Steps through the progression one sixteenth per character of `steps` (spaces ignored; the
// figure repeats), taking each pitch from the chord sounding at that step:
//   r root   t second chord tone   f third chord tone   s fourth chord tone (octave on a triad)
//   o root an octave up   u second tone an octave up   v third tone an octave up
//   upper case: the same, accented;  - hold the note before;  . silence
void PlayFigure(Song& song, Part& part, int bar, std::string_view progression,
                std::string_view steps, int floor, int velocity);

// One drum (a General MIDI percussion key) and its steps, a sixteenth each (spaces ignored):
//   X accent   x normal   o soft   g ghost   . silence
struct DrumLine {
  int key;
  std::string_view steps;
};

// Plays the groove over `bars` bars, repeating it (a groove may be one bar or several).
void PlayDrums(Song& song, Part& part, int bar, int bars, std::initializer_list<DrumLine> groove);

// General MIDI percussion keys used by the tracks.
namespace drum {
inline constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kClap = 39, kFloorTom = 41,
                     kClosedHat = 42, kPedalHat = 44, kLowTom = 45, kOpenHat = 46, kMidTom = 47,
                     kCrash = 49, kHighTom = 50, kRide = 51, kTambourine = 54, kCowbell = 56,
                     kShaker = 70, kTriangle = 81;
}  // namespace drum

}  // namespace quarrion::music
