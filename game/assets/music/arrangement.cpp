// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/arrangement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "game/assets/music/chords.h"
#include "game/assets/music/notation.h"

namespace quarrion::music {

namespace {

// Turns written melodies, chord progressions, step figures and drum patterns into notes of a Part.
// Each Play function reads its text, takes the tick of its bar as origin and scales positions in
// sixteenths by kTick, while Touch sets the final velocity. A mistake in the text goes to
// Song::Fail and ends that call, but notes added before it stay in the part. Only PlayMelody
// reports where it ended, so callers must count bars themselves for the others.
constexpr int kTick = Song::kTicksPerSixteenth;

std::string WithoutSpaces(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

// A small, fixed unevenness of touch, the same on every run: -3 .. +4 by position.
int Touch(int tick, int velocity) {
  // The unsigned product wraps, and its top three bits give 0 to 7. Position 0 yields -3, position
  // 1 yields 4 - 3 = 1. The clamp keeps at least 1, because MIDI reads a note-on with velocity 0
  // as a note-off.
  int jitter = static_cast<int>((static_cast<unsigned>(tick / kTick) * 2654435761u) >> 29) - 3;
  return std::clamp(velocity + jitter, 1, 127);
}

// Strong beats a little louder than the rest.
int Stress(int sixteenth, int sixteenthsPerBar) {
  if (sixteenth % sixteenthsPerBar == 0) return 8;
  if (sixteenth % 4 == 0) return 3;
  return 0;
}

int ChordTone(const Chord& chord, char step, int floor) {
  const int count = static_cast<int>(chord.intervals.size());
  // Case is dropped here, since PlayFigure handles the accent. The result -1 marks an unknown
  // letter, which stays distinct from a pitch only while floor is not negative.
  switch (std::tolower(static_cast<unsigned char>(step))) {
    case 'r': return chord.Tone(0, floor);
    case 't': return chord.Tone(1, floor);
    case 'f': return chord.Tone(2, floor);
    case 's': return chord.Tone(3, floor);
    case 'o': return chord.Tone(count, floor);
    case 'u': return chord.Tone(count + 1, floor);
    case 'v': return chord.Tone(count + 2, floor);
    default: return -1;
  }
}

// The end of a chord is exclusive, so a step on a chord change gets the new chord. The pointer is
// into the given vector and lives no longer than it.
const Chord* ChordAt(const std::vector<Chord>& chords, int sixteenth) {
  for (const Chord& chord : chords) {
    if (sixteenth >= chord.start && sixteenth < chord.start + chord.length) return &chord;
  }
  return nullptr;
}

}  // namespace

int PlayMelody(Song& song, Part& part, int bar, std::string_view notes, const Voice& voice) {
  auto phrase = ParsePhrase(notes, song.SixteenthsPerBar(), voice.pickup);
  if (!phrase) {
    song.Fail(phrase.error());
    return bar;
  }
  const int origin = song.BarTick(bar);
  for (const PhraseNote& note : phrase->notes) {
    int tick = origin + note.start * kTick;
    // However short the legato, a note keeps at least half a sixteenth.
    int length = std::max(kTick / 2, static_cast<int>(note.length * kTick * voice.legato));
    int velocity = voice.velocity + Stress(note.start, song.SixteenthsPerBar());
    part.Add({tick, length, note.pitch + voice.transpose, Touch(tick, velocity)});
  }
  // Rounds up to whole bars: with 16 sixteenths a bar, a phrase ending at 20 takes (20 + 15) / 16
  // = 2 bars.
  const int bars = (phrase->end + song.SixteenthsPerBar() - 1) / song.SixteenthsPerBar();
  return bar + bars;
}

void PlayChords(Song& song, Part& part, int bar, std::string_view progression, int floor,
                int velocity, int tones) {
  auto chords = ParseProgression(progression, song.SixteenthsPerBar());
  if (!chords) return song.Fail(chords.error());
  const int origin = song.BarTick(bar);
  for (const Chord& chord : *chords) {
    for (int i = 0; i < tones; ++i) {
      // Stopping a quarter of a sixteenth early releases a pitch before the next chord strikes it
      // again.
      part.Add({origin + chord.start * kTick, chord.length * kTick - kTick / 4,
                chord.Tone(i, floor), Touch(origin + chord.start * kTick + i, velocity)});
    }
  }
}

void PlayFigure(Song& song, Part& part, int bar, std::string_view progression,
                std::string_view steps, int floor, int velocity) {
  auto chords = ParseProgression(progression, song.SixteenthsPerBar());
  if (!chords) return song.Fail(chords.error());
  const std::string figure = WithoutSpaces(steps);
  // Without this, the remainder by figure.size() would divide by zero and back() would read an
  // empty vector.
  if (figure.empty() || chords->empty()) return;
  const int origin = song.BarTick(bar);
  const int total = chords->back().start + chords->back().length;
  for (int at = 0; at < total; ++at) {
    char step = figure[at % figure.size()];
    // Holds were already counted into the note before them. A hold on a chord's first step is
    // silent, because that note stopped at the change: "r-------" over chords of four sixteenths
    // sounds only in every other chord.
    if (step == '-' || step == '.') continue;
    // Never null here: ParseProgression lays chords end to end from 0, and at stays below the end
    // of the last.
    const Chord* chord = ChordAt(*chords, at);
    int pitch = ChordTone(*chord, step, floor);
    if (pitch < 0) return song.Fail(Error{"figure: unknown step '" + std::string(1, step) + "'"});
    // The note lasts over the holds that follow it, but never past its chord.
    int length = 1;
    while (at + length < chord->start + chord->length &&
           figure[(at + length) % figure.size()] == '-') {
      ++length;
    }
    int accent = std::isupper(static_cast<unsigned char>(step)) ? 18 : 0;
    int tick = origin + at * kTick;
    part.Add({tick, length * kTick - kTick / 6, pitch,
              Touch(tick, velocity + accent + Stress(at, song.SixteenthsPerBar()))});
  }
}

void PlayDrums(Song& song, Part& part, int bar, int bars, std::initializer_list<DrumLine> groove) {
  const int steps = bars * song.SixteenthsPerBar();
  const int origin = song.BarTick(bar);
  for (const DrumLine& line : groove) {
    const std::string pattern = WithoutSpaces(line.steps);
    if (pattern.empty()) continue;
    // Each line repeats by its own length, so an 8-step line plays twice beside one of 16 steps.
    for (int at = 0; at < steps; ++at) {
      int velocity = 0;
      switch (pattern[at % pattern.size()]) {
        case 'X': velocity = 118; break;
        case 'x': velocity = 96; break;
        case 'o': velocity = 72; break;
        case 'g': velocity = 44; break;
        case '.': break;
        default: return song.Fail(Error{"drums: unknown step in \"" + pattern + "\""});
      }
      if (velocity == 0) continue;
      int tick = origin + at * kTick;
      part.Add({tick, kTick, line.key, Touch(tick + line.key, velocity)});
    }
  }
}

}  // namespace quarrion::music
