// SPDX-License-Identifier: GPL-3.0-or-later
// Level music: the sea shanty "Drunken Sailor" in E Dorian, as a stomping reel. Written in D
// Dorian and sounded a tone higher. A guitar riff opens; the fiddle sings verse and chorus, the
// square lead takes them again with the band, and the turn ends on A, the chord that pulls back
// into the riff's D minor.
#include "game/assets/music/arrangement.h"
#include "game/assets/music/music_catalog.h"

namespace quarrion::music {

namespace {

constexpr std::string_view kVerse =
    "A4:4 A4:2 A4 A4:4 A4:2 A4 | A4:4 D4 F4 A4 | G4:4 G4:2 G4 G4:4 G4:2 G4 | G4:4 C4 E4 G4 | "
    "A4:4 A4:2 A4 A4:4 A4:2 A4 | A4:4 B4 C5 D5 | C5:4 A4 G4 E4 | D4:8 D4:8 |";
constexpr std::string_view kChorus =
    "A4:8 A4:8 | A4:2 A4 D4:4 F4 A4 | G4:8 G4:8 | G4:2 G4 C4:4 E4 G4 | "
    "A4:8 A4:8 | A4:2 A4 B4:4 C5 D5 | C5:4 A4 G4 E4 | D4:8 D4:8 |";
constexpr std::string_view kTune = "Dm | Dm | C | C | Dm | Dm | C | Dm |";
constexpr std::string_view kRiffChords = "Dm | Dm | C | Dm |";
constexpr std::string_view kTurnChords = "Dm | C | Bb C | A |";

constexpr std::string_view kRiff = "R.r.O.r.T.r.R.f.";
constexpr std::string_view kReelBass = "R.ro.rR.f.rf.rR.";

int PlayVerseAndChorus(Song& song, Part& part, int bar, const Voice& voice) {
  bar = PlayMelody(song, part, bar, kVerse, voice);
  return PlayMelody(song, part, bar, kChorus, voice);
}

}  // namespace

Song ComposeTrack1() {
  Song song("Quarrion caves II", 128, 4, 4);
  song.SetKey(2, false, 2);
  song.SetLevel(2.4);  // as loud as the other tracks
  Part& fiddle = song.AddPart({"Fiddle", 0, 110, 100, 72, 50, 0});
  Part& accordion = song.AddPart({"Accordion", 1, 21, 78, 48, 40, 0});
  Part& lead = song.AddPart({"Square lead", 2, 80, 82, 64, 40, 20});
  Part& guitar = song.AddPart({"Guitar", 3, 29, 80, 36, 30, 0});
  Part& bass = song.AddPart({"Bass", 4, 34, 104, 64, 10, 0});
  Part& organ = song.AddPart({"Organ", 5, 18, 64, 90, 40, 20});
  Part& drums = song.AddPart({"Drums", 9, 0, 96, 64, 30, 0});

  const std::initializer_list<DrumLine> kStomp{{drum::kKick, "x...x...x...x..."},
                                               {drum::kSnare, "....x.......x..."},
                                               {drum::kClosedHat, "o.x.o.x.o.x.o.x."}};

  // Bars 0-3: the riff alone, then with the drums.
  PlayFigure(song, guitar, 0, kRiffChords, kRiff, 40, 90);
  PlayFigure(song, bass, 0, kRiffChords, kRiff, 28, 90);
  PlayDrums(song, drums, 0, 2, {{drum::kClosedHat, "x.o.x.o.x.o.x.o."}});
  PlayDrums(song, drums, 2, 2, kStomp);

  // Bars 4-19: the fiddle, verse and chorus, the accordion under the chorus.
  PlayVerseAndChorus(song, fiddle, 4, {.velocity = 96, .legato = 0.8});
  PlayMelody(song, accordion, 12, kChorus, {.transpose = -12, .velocity = 80, .legato = 0.85});
  for (int bar : {4, 12}) {
    PlayFigure(song, bass, bar, kTune, kReelBass, 28, 92);
    PlayFigure(song, organ, bar, kTune, "..t.f...t.f...t.", 60, 64);
    PlayFigure(song, guitar, bar, kTune, "R.......O.......", 40, 76);
  }
  PlayDrums(song, drums, 4, 16, kStomp);

  // Bars 20-35: the square lead and the riff under it; the fiddle climbs to the octave above.
  PlayVerseAndChorus(song, lead, 20, {.transpose = 12, .velocity = 92, .legato = 0.7});
  PlayMelody(song, fiddle, 28, kChorus, {.transpose = 12, .velocity = 76, .legato = 0.8});
  for (int bar : {20, 28}) {
    PlayFigure(song, guitar, bar, kTune, kRiff, 40, 86);
    PlayFigure(song, bass, bar, kTune, kReelBass, 28, 96);
    PlayChords(song, accordion, bar, kTune, 53, 64);
  }
  PlayDrums(song, drums, 20, 1, {{drum::kCrash, "X..............."}});
  PlayDrums(song, drums, 28, 1, {{drum::kCrash, "X..............."}});
  PlayDrums(song, drums, 20, 16,
            {{drum::kKick, "x...x...x...x.x."},
             {drum::kSnare, "....X.......X..."},
             {drum::kClosedHat, "x.x.x.x.x.x.x.x."},
             {drum::kTambourine, "..o...o...o...o."}});

  // Bars 36-39: the turn, a fill, and the pull of A back into D minor.
  PlayMelody(song, fiddle, 36, "D5:4 A4 F4 A4 | C5:4 G4 E4 G4 | Bb4:8 C5:8 | C#5:4 E5 A5:8 |",
             {.velocity = 94, .legato = 0.85});
  PlayFigure(song, guitar, 36, kTurnChords, "R.r.R.r.R.r.R---", 40, 88);
  PlayFigure(song, bass, 36, kTurnChords, kReelBass, 28, 94);
  PlayChords(song, organ, 36, kTurnChords, 55, 66, 4);
  PlayDrums(song, drums, 36, 3, kStomp);
  PlayDrums(song, drums, 39, 1,
            {{drum::kKick, "x.......x......."},
             {drum::kSnare, "....x...x.x.x.xx"},
             {drum::kHighTom, "..........o....."},
             {drum::kMidTom, "............o..."}});
  song.SetBars(40);
  return song;
}

}  // namespace quarrion::music
