// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/chords.h"

#include <array>
#include <sstream>
#include <string>
#include <utility>

#include "game/assets/music/notation.h"

namespace quarrion::music {

namespace {

// Turns progression text into timed chords and chords into pitches. A Quality ties a written
// suffix to its intervals; ParseChord looks it up and leaves the times at zero, and
// ParseProgression fills them in from the chord's place in its bar. Chord::Tone later picks a
// pitch from the stored root and intervals.
struct Quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

const std::array<Quality, 9>& Qualities() {
  static const std::array<Quality, 9> kQualities{{
      {"", {0, 4, 7}},
      {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},
      {"dim", {0, 3, 6}},
      {"dim7", {0, 3, 6, 9}},
      {"sus4", {0, 5, 7}},
      {"5", {0, 7}},
  }};
  return kQualities;
}

Expected<Chord> ParseChord(std::string_view symbol) {
  // A sharp or flat belongs to the root, so "Bb7" splits into "Bb" and "7".
  std::size_t rootLength = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
  // The octave only completes the note name; root % 12 drops it again.
  int root = NoteNumber(std::string(symbol.substr(0, rootLength)) + "4");
  if (root < 0) return Error{"chord: bad root in \"" + std::string(symbol) + "\""};
  for (const Quality& quality : Qualities()) {
    if (symbol.substr(rootLength) == quality.suffix) return Chord{0, 0, root % 12, quality.intervals};
  }
  return Error{"chord: unknown quality in \"" + std::string(symbol) + "\""};
}

}  // namespace

int Chord::Tone(int index, int floor) const {
  const int count = static_cast<int>(intervals.size());
  // The second remainder keeps the step up from floor between 0 and 11 even when root is below it.
  // For root 9 and floor 40, -31 gives 5, so the root is 45.
  const int lowestRoot = floor + ((root - floor) % 12 + 12) % 12;
  return lowestRoot + intervals[index % count] + 12 * (index / count);
}

Expected<std::vector<Chord>> ParseProgression(std::string_view text, int sixteenthsPerBar) {
  std::vector<Chord> chords;
  std::istringstream bars{std::string(text)};
  std::string bar;
  int barStart = 0;
  while (std::getline(bars, bar, '|')) {
    std::istringstream symbols(bar);
    std::vector<std::string> names;
    for (std::string name; symbols >> name;) names.push_back(name);
    // An empty bar takes no time: the next chords start where it would have.
    if (names.empty()) continue;
    // Lengths are whole sixteenths, so three chords in a bar of 16 are refused.
    if (sixteenthsPerBar % static_cast<int>(names.size()) != 0) {
      return Error{"chord: bar \"" + bar + "\" does not divide evenly"};
    }
    const int length = sixteenthsPerBar / static_cast<int>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto chord = ParseChord(names[i]);
      if (!chord) return chord.error();
      chord->start = barStart + static_cast<int>(i) * length;
      chord->length = length;
      chords.push_back(std::move(*chord));
    }
    barStart += sixteenthsPerBar;
  }
  return chords;
}

}  // namespace quarrion::music
