// SPDX-License-Identifier: GPL-3.0-or-later
// Level music for the hardest levels: the opening of the Toccata in D minor, BWV 565, driven by
// a rock band. The organ calls out the motif three octaves down; the band breaks in with a
// pedal-point figure the lead spins over the bass; the motif returns on brass and guitars; and
// the tag closes on D minor, from which the organ's call starts again.
#include "game/assets/music/arrangement.h"
#include "game/assets/music/music_catalog.h"

namespace quarrion::music {

namespace {

constexpr std::string_view kCall =
    "A5:1 G5 A5:12 r:2 | G5:1 F5 E5 D5 C#5:4 D5:8 | "
    "A4:1 G4 A4:12 r:2 | E4:4 F4 C#4 D4 | "
    "A3:1 G3 A3:12 r:2 | G3:1 F3 E3 D3 C#3:4 D3:8 | "
    "C#4:1 E4 G4 Bb4 C#5 E5 G5 Bb5 C#6:8 | D6:1 A5 F5 D5 A4 F4 D4 A3 D3:8 |";
constexpr std::string_view kCallChords = "A | Dm | A | Dm | A | Dm | C#dim7 | Dm |";

constexpr std::string_view kSpin =
    "A4:1 G4 A4 F4 A4 E4 A4 D4 A4 C#4 A4 D4 A4 E4 A4 F4 | A4:1 G4 A4 F4 A4 E4 A4 D4 C#4:4 D4:4 | "
    "Bb4:1 A4 Bb4 G4 Bb4 F4 Bb4 E4 Bb4 D4 Bb4 E4 Bb4 F4 Bb4 G4 | A4:1 G4 A4 F4 A4 E4 A4 C#4 E4:4 A4:4 | "
    "A4:1 G4 A4 F4 A4 E4 A4 D4 A4 C#4 A4 D4 A4 E4 A4 F4 | A4:1 G4 A4 F4 A4 E4 A4 D4 C#4:4 D4:4 | "
    "Bb4:1 A4 Bb4 G4 Bb4 F4 Bb4 E4 Bb4 D4 Bb4 E4 Bb4 F4 Bb4 G4 | A4:1 G4 A4 F4 A4 E4 A4 C#4 A4:8 |";
constexpr std::string_view kSpinChords = "Dm | Dm | Gm | A | Dm | Dm | Gm | A7 |";
constexpr std::string_view kTagChords = "Gm | A7 | Dm | Dm |";

constexpr std::string_view kPedalBass = "RrorRrorRrorRror";
constexpr std::string_view kPowerRoot = "R.rR.rR.R.rR.rR.";
constexpr std::string_view kPowerFifth = "F.fF.fF.F.fF.fF.";

}  // namespace

Song ComposeTrack4() {
  Song song("Quarrion caves V", 152, 4, 4);
  song.SetKey(-1, true);
  song.SetLevel(-0.07);  // as loud as the other tracks
  Part& organ = song.AddPart({"Organ", 0, 19, 92, 64, 80, 0});
  Part& lead = song.AddPart({"Lead", 1, 81, 84, 76, 40, 30});
  Part& brass = song.AddPart({"Brass", 2, 61, 92, 50, 50, 0});
  Part& guitar = song.AddPart({"Guitar", 3, 30, 76, 36, 30, 0});
  Part& bass = song.AddPart({"Bass", 4, 38, 100, 64, 10, 0});
  Part& choir = song.AddPart({"Choir", 5, 52, 72, 90, 80, 20});
  Part& timpani = song.AddPart({"Timpani", 6, 47, 100, 64, 60, 0});
  Part& drums = song.AddPart({"Drums", 9, 0, 96, 64, 30, 0});

  const std::initializer_list<DrumLine> kDrive{{drum::kKick, "x.x...x.x.x...x."},
                                               {drum::kSnare, "....X.......X..."},
                                               {drum::kClosedHat, "x.x.x.x.x.x.x.x."}};

  // Bars 0-7: the organ's call, the timpani under it.
  PlayMelody(song, organ, 0, kCall, {.velocity = 100, .legato = 0.95});
  PlayFigure(song, timpani, 0, kCallChords, "R...............", 40, 96);
  PlayChords(song, choir, 6, "C#dim7 | Dm |", 50, 70, 4);
  PlayDrums(song, drums, 6, 1, {{drum::kFloorTom, "x...x...x.x.xxxx"}});
  PlayDrums(song, drums, 7, 1, {{drum::kCrash, "X..............."}, {drum::kKick, "x..............."}});

  // Bars 8-15: the band; the lead spins the pedal figure over the bass.
  PlayMelody(song, lead, 8, kSpin, {.velocity = 90, .legato = 0.9});
  PlayFigure(song, bass, 8, kSpinChords, kPedalBass, 26, 96);
  PlayFigure(song, guitar, 8, kSpinChords, kPowerRoot, 38, 84);
  PlayFigure(song, guitar, 8, kSpinChords, kPowerFifth, 38, 78);
  PlayDrums(song, drums, 8, 8, kDrive);

  // Bars 16-23: the call returns on brass over the band, the choir holding the harmony.
  PlayMelody(song, brass, 16, kCall, {.velocity = 100, .legato = 0.9});
  PlayMelody(song, organ, 16, kCall, {.transpose = -12, .velocity = 84, .legato = 0.95});
  PlayChords(song, choir, 16, kCallChords, 50, 72, 3);
  PlayFigure(song, bass, 16, kCallChords, kPedalBass, 26, 96);
  PlayFigure(song, guitar, 16, kCallChords, "R-----r.R-----r.", 38, 86);
  PlayFigure(song, timpani, 16, kCallChords, "R.......R.......", 40, 90);
  PlayDrums(song, drums, 16, 1, {{drum::kCrash, "X..............."}});
  PlayDrums(song, drums, 16, 6,
            {{drum::kKick, "x.......x.x....."}, {drum::kSnare, "....x.......x..."}, {drum::kRide, "x.x.x.x.x.x.x.x."}});
  PlayDrums(song, drums, 22, 2, kDrive);

  // Bars 24-39: the spin twice more, the lead an octave up, then the organ joining it.
  PlayMelody(song, lead, 24, kSpin, {.transpose = 12, .velocity = 92, .legato = 0.9});
  PlayMelody(song, lead, 32, kSpin, {.transpose = 12, .velocity = 96, .legato = 0.9});
  PlayMelody(song, organ, 32, kSpin, {.velocity = 80, .legato = 0.9});
  PlayChords(song, choir, 32, kSpinChords, 50, 66, 3);
  for (int bar : {24, 32}) {
    PlayFigure(song, bass, bar, kSpinChords, kPedalBass, 26, 98);
    PlayFigure(song, guitar, bar, kSpinChords, kPowerRoot, 38, 86);
    PlayFigure(song, guitar, bar, kSpinChords, kPowerFifth, 38, 80);
  }
  PlayDrums(song, drums, 24, 1, {{drum::kCrash, "X..............."}});
  PlayDrums(song, drums, 32, 1, {{drum::kCrash, "X..............."}});
  PlayDrums(song, drums, 24, 16,
            {{drum::kKick, "x.x...x.x.x...x."},
             {drum::kSnare, "....X.......X..."},
             {drum::kClosedHat, "x.x.x.x.x.x.x.x."},
             {drum::kOpenHat, "..............o."}});

  // Bars 40-43: the tag closes on D minor.
  PlayMelody(song, brass, 40, "Bb4:4 D5 G5 Bb5 | A5:4 G5 E5 C#5 | D5:16 | r:16 |", {.velocity = 98});
  PlayChords(song, organ, 40, kTagChords, 50, 84, 4);
  PlayFigure(song, bass, 40, kTagChords, "R.......R.......", 26, 98);
  PlayFigure(song, timpani, 40, kTagChords, "R...R...R.R.R...", 40, 92);
  PlayDrums(song, drums, 40, 2, kDrive);
  PlayDrums(song, drums, 42, 1, {{drum::kCrash, "X..............."}, {drum::kKick, "x..............."}});
  PlayDrums(song, drums, 43, 1, {{drum::kFloorTom, "........o.o.x.x."}, {drum::kHighTom, "....o.o........."}});
  song.SetBars(44);
  return song;
}

}  // namespace quarrion::music
