// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/notation.h"

#include <charconv>
#include <sstream>

namespace quarrion::music {

namespace {

// Semitones above C of the letters A to G.
constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};

// Turns melodies written as text into notes timed in sixteenths. ParsePhrase walks the tokens,
// carrying a position and a current length from one to the next, and asks NoteNumber for each
// pitch. The first bad token ends the parse with an error quoting it, so no partial phrase comes
// back.
Error PhraseError(std::string_view token, std::string_view why) {
  return Error{"phrase: " + std::string(why) + " at \"" + std::string(token) + "\""};
}

}  // namespace

int NoteNumber(std::string_view name) {
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
  int semitone = kLetterSemitone[name[0] - 'A'];
  std::size_t at = 1;
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
    // The shift may cross the octave: Cb4 is 59, one below C4.
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  int octave = 0;
  auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
  if (error != std::errc() || end != name.data() + name.size() || at == name.size()) return -1;
  // Octave -1 starts at 0, so A4 is 12 * 5 + 9 = 69.
  return 12 * (octave + 1) + semitone;
}

Expected<Phrase> ParsePhrase(std::string_view text, int sixteenthsPerBar, int pickup) {
  Phrase phrase;
  // A pickup of 2 starts at -2, which puts the first bar line at 0.
  int position = -pickup;
  int length = 4;
  std::istringstream tokens{std::string(text)};
  std::string token;
  while (tokens >> token) {
    if (token == "|") {
      if (position % sixteenthsPerBar != 0) return PhraseError(token, "bar line inside a bar");
      continue;
    }
    std::string_view name = token;
    if (auto colon = name.find(':'); colon != std::string_view::npos) {
      std::string_view count = name.substr(colon + 1);
      // Parsing straight into `length` is what keeps a given length in force for later tokens.
      auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), length);
      if (error != std::errc() || end != count.data() + count.size() || length <= 0) {
        return PhraseError(token, "bad length");
      }
      name = name.substr(0, colon);
    }
    if (name != "r") {
      int pitch = NoteNumber(name);
      if (pitch < 0 || pitch > 127) return PhraseError(token, "not a note");
      phrase.notes.push_back({position, length, pitch});
    }
    position += length;
  }
  phrase.end = position;
  return phrase;
}

}  // namespace quarrion::music
