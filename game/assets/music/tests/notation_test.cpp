// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/notation.h"

#include <gtest/gtest.h>

#include "game/assets/music/chords.h"

namespace quarrion::music {
namespace {

// Checks the music text parsers by their results: note names become numbers, phrases become timed
// notes, and progressions become chords. Malformed text must come back as failure. Successful
// parses are asserted before their contents are read.
TEST(Notation, NoteNames) {
  struct Case {
    const char* name;
    int number;
  };
  // Octave -1 starts at 0, so B-1 is 11 and C4 is 60; -1 marks a refused name.
  for (const Case& c : {Case{"C4", 60}, Case{"A4", 69}, Case{"Bb3", 58}, Case{"C#5", 73},
                        Case{"B-1", 11}, Case{"H4", -1}, Case{"C", -1}, Case{"C#x", -1}}) {
    EXPECT_EQ(NoteNumber(c.name), c.number) << c.name;
  }
}

TEST(Notation, LengthsCarryOnAndAPickupComesBeforeTheFirstBar) {
  // The opening E5 and D#5 fill the 4-step pickup, hence the negative starts. A length carries on,
  // so C5 inherits 2 from B4.
  auto phrase = ParsePhrase("E5:2 D#5 | E5:4 r B4:2 C5 D5:2 r |", 16, 4);
  ASSERT_TRUE(phrase) << phrase.error().message;
  ASSERT_EQ(phrase->notes.size(), 6u);
  EXPECT_EQ(phrase->notes[0].start, -4);
  EXPECT_EQ(phrase->notes[1].start, -2);
  EXPECT_EQ(phrase->notes[1].length, 2);
  EXPECT_EQ(phrase->notes[2].start, 0);
  EXPECT_EQ(phrase->notes[3].start, 8);  // after the rest
  EXPECT_EQ(phrase->notes[3].pitch, 71);
  EXPECT_EQ(phrase->notes[4].length, 2);
  EXPECT_EQ(phrase->end, 16);
}

TEST(Notation, MistakesInAPhraseAreRefused) {
  // With 8-step bars, the first phrase overfills its bar with 12 and the last underfills with 6.
  for (const char* text : {"C4:4 D4 E4 | F4", "C4:0", "C4:x", "Q4", "C4:8 | D4:2 E4 F4 |"}) {
    EXPECT_FALSE(ParsePhrase(text, 8)) << text;
  }
}

TEST(Chords, BarsAreSharedByTheirChords) {
  auto chords = ParseProgression("Am | E7 F#m | Bbmaj7", 16);
  ASSERT_TRUE(chords) << chords.error().message;
  ASSERT_EQ(chords->size(), 4u);
  EXPECT_EQ((*chords)[1].start, 16);
  EXPECT_EQ((*chords)[1].length, 8);
  EXPECT_EQ((*chords)[1].intervals, (std::vector<int>{0, 4, 7, 10}));
  EXPECT_EQ((*chords)[2].root, 6);
  EXPECT_EQ((*chords)[3].root, 10);
  EXPECT_EQ((*chords)[3].start, 32);
  // Tones count up from the lowest root at or above the floor, into the next octave.
  const Chord& am = (*chords)[0];
  EXPECT_EQ(am.Tone(0, 55), 57);
  EXPECT_EQ(am.Tone(2, 55), 64);
  // Three tones make the triad, so index 3 wraps to the root: 57 + 12.
  EXPECT_EQ(am.Tone(3, 55), 69);
  EXPECT_EQ(am.Tone(0, 57), 57);
}

TEST(Chords, UnknownChordsAndUnevenBarsAreRefused) {
  EXPECT_FALSE(ParseProgression("Am | Xm", 16));
  EXPECT_FALSE(ParseProgression("Am7b5", 16));
  // Three chords can't split 16 steps evenly, but 12 gives each 4.
  EXPECT_FALSE(ParseProgression("C F G", 16));
  EXPECT_TRUE(ParseProgression("C F G", 12));
}

}  // namespace
}  // namespace quarrion::music
