// SPDX-License-Identifier: GPL-3.0-or-later
// The menu music: the "Ode to Joy" theme in D major, at an easy walking pace. The flute states it
// over strings and a light groove, the trumpet answers with the band, and a four-bar tag turns
// on A7 back to the opening.
#include "game/assets/music/arrangement.h"
#include "game/assets/music/music_catalog.h"

namespace quarrion::music {

namespace {

constexpr std::string_view kPhraseA1 =
    "F#4:4 F#4 G4 A4 | A4 G4 F#4 E4 | D4 D4 E4 F#4 | F#4:6 E4:2 E4:8 |";
constexpr std::string_view kPhraseA2 =
    "F#4:4 F#4 G4 A4 | A4 G4 F#4 E4 | D4 D4 E4 F#4 | E4:6 D4:2 D4:8 |";
constexpr std::string_view kPhraseB =
    "E4:4 E4 F#4 D4 | E4 F#4:2 G4 F#4:4 D4 | E4 F#4:2 G4 F#4:4 E4 | D4 E4 A3:8 |";
constexpr std::string_view kTag = "D5:8 F#5:8 | A5:12 G5:4 | F#5:4 E5 D5 B4 | C#5:8 E5:4 A4:4 |";

constexpr std::string_view kThemeChords =
    "D | A | D | D A | D | A | D | A D | A D | A D | A D | E7 A | D | A | D | A D |";
constexpr std::string_view kIntroChords = "D | G | D | A |";
constexpr std::string_view kTagChords = "G | D | Em | A7 |";

int PlayTheme(Song& song, Part& part, int bar, const Voice& voice) {
  bar = PlayMelody(song, part, bar, kPhraseA1, voice);
  bar = PlayMelody(song, part, bar, kPhraseA2, voice);
  bar = PlayMelody(song, part, bar, kPhraseB, voice);
  return PlayMelody(song, part, bar, kPhraseA2, voice);
}

}  // namespace

Song ComposeTrackM() {
  Song song("Quarrion menu", 112, 4, 4);
  song.SetKey(2, false);
  song.SetLevel(-1.4);  // as loud as the other tracks
  Part& flute = song.AddPart({"Flute", 0, 73, 100, 76, 60, 0});
  Part& trumpet = song.AddPart({"Trumpet", 1, 56, 96, 58, 50, 0});
  Part& strings = song.AddPart({"Strings", 2, 48, 72, 64, 70, 20});
  Part& bass = song.AddPart({"Bass", 3, 32, 100, 64, 20, 0});
  Part& celesta = song.AddPart({"Celesta", 4, 8, 80, 90, 60, 0});
  Part& pizzicato = song.AddPart({"Pizzicato", 5, 45, 80, 40, 40, 0});
  Part& drums = song.AddPart({"Drums", 9, 0, 90, 64, 30, 0});

  // Bars 0-3: the celesta sets the mood.
  PlayFigure(song, celesta, 0, kIntroChords, "r-t-f-o-u-o-f-t-", 62, 70);
  PlayChords(song, strings, 0, kIntroChords, 57, 58);
  PlayFigure(song, bass, 0, kIntroChords, "R-------f-------", 38, 80);
  PlayDrums(song, drums, 0, 4, {{drum::kShaker, "o.g.o.g.o.g.o.g."}, {drum::kKick, "o..............."}});

  // Bars 4-19: the flute's statement.
  PlayTheme(song, flute, 4, {.transpose = 12, .velocity = 88});
  PlayChords(song, strings, 4, kThemeChords, 57, 60);
  PlayFigure(song, celesta, 4, kThemeChords, "r.t.f.o.", 62, 52);
  PlayFigure(song, bass, 4, kThemeChords, "R---f---", 38, 86);
  PlayDrums(song, drums, 4, 16,
            {{drum::kKick, "x.......x......."},
             {drum::kSideStick, "....o.......o..."},
             {drum::kClosedHat, "o.g.o.g.o.g.o.g."}});

  // Bars 20-35: the trumpet and the whole band; the flute doubles it an octave up.
  PlayTheme(song, trumpet, 20, {.transpose = 12, .velocity = 96});
  PlayTheme(song, flute, 20, {.transpose = 24, .velocity = 64});
  PlayChords(song, strings, 20, kThemeChords, 57, 70, 4);
  PlayFigure(song, pizzicato, 20, kThemeChords, "r.f.o.f.", 50, 74);
  PlayFigure(song, bass, 20, kThemeChords, "R-.rf-.f", 38, 92);
  PlayDrums(song, drums, 20, 1, {{drum::kCrash, "X..............."}});
  PlayDrums(song, drums, 20, 16,
            {{drum::kKick, "x.....x.x......."},
             {drum::kSnare, "....x.......x..."},
             {drum::kClosedHat, "x.o.x.o.x.o.x.o."},
             {drum::kTambourine, "....o.......o..."}});

  // Bars 36-39: the tag, ending on the dominant that leads into the opening.
  PlayMelody(song, flute, 36, kTag, {.velocity = 84});
  PlayChords(song, strings, 36, kTagChords, 57, 62, 4);
  PlayFigure(song, celesta, 36, kTagChords, "r-t-f-o-u-o-f-t-", 62, 60);
  PlayFigure(song, bass, 36, kTagChords, "R---f---", 38, 84);
  PlayDrums(song, drums, 36, 3,
            {{drum::kKick, "x.......x......."}, {drum::kClosedHat, "o.g.o.g.o.g.o.g."}});
  PlayDrums(song, drums, 39, 1,
            {{drum::kKick, "x.......x......."},
             {drum::kSnare, "........o.o.x.xx"},
             {drum::kClosedHat, "o.g.o.g........."}});
  song.SetBars(40);
  return song;
}

}  // namespace quarrion::music
