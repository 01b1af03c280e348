// SPDX-License-Identifier: GPL-3.0-or-later
// Level music: "In the Hall of the Mountain King" in B minor, a march that creeps out of the
// dark and grows. Written in A minor and sounded a tone higher. The theme passes from bassoon and
// pizzicato to strings to the full band; a heaving bridge and a tag that stops on the dominant
// lead back to the opening ostinato.
#include "game/assets/music/arrangement.h"
#include "game/assets/music/music_catalog.h"

namespace quarrion::music {

namespace {

constexpr std::string_view kHome =
    "A3:2 B3 C4 D4 E4 C4 E4:4 | D#4:2 B3 D#4:4 D4:2 Bb3 D4:4 | "
    "A3:2 B3 C4 D4 E4 C4 E4 A4 | G4:2 E4 C4 E4 G4:8 |";
constexpr std::string_view kFifthUp =
    "E4:2 F#4 G4 A4 B4 G4 B4:4 | A#4:2 F#4 A#4:4 A4:2 F4 A4:4 | "
    "E4:2 F#4 G4 A4 B4 G4 B4 E5 | D5:2 B4 G4 B4 D5:8 |";
constexpr std::string_view kHomeChords = "Am | B Bb | Am | C |";
constexpr std::string_view kFifthUpChords = "Em | F# F | Em | G |";
constexpr std::string_view kIntroChords = "Am | Am | Am | E |";
constexpr std::string_view kBridgeChords = "F | E | F | E7 |";
constexpr std::string_view kTagChords = "Am | F | B Bb | E |";

constexpr std::string_view kStalkingBass = "R.r.R.r.R.r.f.r.";
constexpr std::string_view kDrivingBass = "RrorRrorRrorRror";

}  // namespace

Song ComposeTrack0() {
  Song song("Quarrion caves I", 150, 4, 4);
  song.SetKey(2, true, 2);
  song.SetLevel(-5.3);  // as loud as the other tracks
  Part& bassoon = song.AddPart({"Bassoon", 0, 70, 104, 50, 40, 0});
  Part& pizzicato = song.AddPart({"Pizzicato", 1, 45, 96, 80, 40, 0});
  Part& strings = song.AddPart({"Strings", 2, 48, 96, 64, 60, 10});
  Part& guitar = song.AddPart({"Guitar", 3, 30, 78, 40, 30, 0});
  Part& lead = song.AddPart({"Lead", 4, 81, 84, 88, 40, 30});
  Part& bass = song.AddPart({"Bass", 5, 33, 104, 64, 10, 0});
  Part& timpani = song.AddPart({"Timpani", 6, 47, 100, 64, 50, 0});
  Part& drums = song.AddPart({"Drums", 9, 0, 96, 64, 30, 0});

  // Bars 0-3: the bass creeps, the timpani knocks.
  PlayFigure(song, bass, 0, kIntroChords, kStalkingBass, 33, 80);
  PlayFigure(song, timpani, 0, kIntroChords, "R.......r.......", 40, 80);
  PlayDrums(song, drums, 0, 4, {{drum::kClosedHat, "o.g.o.g.o.g.o.g."}});

  // Bars 4-11: the theme low, on bassoon and pizzicato, twice.
  for (int bar : {4, 8}) {
    PlayMelody(song, bassoon, bar, kHome, {.velocity = 92, .legato = 0.6});
    PlayMelody(song, pizzicato, bar, kHome, {.transpose = 12, .velocity = 84});
    PlayFigure(song, bass, bar, kHomeChords, kStalkingBass, 33, 84);
    PlayFigure(song, timpani, bar, kHomeChords, "R.......r.......", 40, 84);
  }
  PlayDrums(song, drums, 4, 8,
            {{drum::kKick, "x.......x......."}, {drum::kClosedHat, "o.g.o.g.o.g.o.g."}});

  // Bars 12-19: the strings take it up a fifth and back.
  PlayMelody(song, strings, 12, kFifthUp, {.transpose = 12, .velocity = 92, .legato = 0.7});
  PlayMelody(song, strings, 16, kHome, {.transpose = 12, .velocity = 96, .legato = 0.7});
  PlayMelody(song, pizzicato, 12, kFifthUp, {.velocity = 80});
  PlayMelody(song, pizzicato, 16, kHome, {.transpose = 12, .velocity = 80});
  PlayFigure(song, bass, 12, kFifthUpChords, kDrivingBass, 33, 86);
  PlayFigure(song, bass, 16, kHomeChords, kDrivingBass, 33, 88);
  PlayDrums(song, drums, 12, 8,
            {{drum::kKick, "x.......x.x....."},
             {drum::kSnare, "....x.......x..."},
             {drum::kClosedHat, "x.o.x.o.x.o.x.o."}});

  // Bars 20-27: the full band, the lead an octave up over power chords.
  for (int bar : {20, 24}) {
    PlayMelody(song, lead, bar, kHome, {.transpose = 12, .velocity = 96, .legato = 0.75});
    PlayMelody(song, strings, bar, kHome, {.velocity = 84, .legato = 0.7});
    PlayFigure(song, guitar, bar, kHomeChords, "R.r.R.r.R.r.R.r.", 45, 86);
    PlayFigure(song, guitar, bar, kHomeChords, "F.f.F.f.F.f.F.f.", 45, 80);
    PlayFigure(song, bass, bar, kHomeChords, kDrivingBass, 33, 92);
  }
  PlayDrums(song, drums, 20, 1, {{drum::kCrash, "X..............."}});
  PlayDrums(song, drums, 20, 8,
            {{drum::kKick, "x.x.....x.x.x..."},
             {drum::kSnare, "....X.......X..."},
             {drum::kClosedHat, "x.x.x.x.x.x.x.x."}});

  // Bars 28-31: the bridge heaves between F and E; toms answer.
  PlayChords(song, strings, 28, kBridgeChords, 52, 88, 4);
  PlayFigure(song, guitar, 28, kBridgeChords, "R--.R--.R-R-R---", 45, 90);
  PlayFigure(song, bass, 28, kBridgeChords, "R--.R--.R-R-R---", 29, 96);
  PlayFigure(song, timpani, 28, kBridgeChords, "R...R...R.R.R...", 40, 96);
  PlayDrums(song, drums, 28, 4,
            {{drum::kKick, "x...x...x.x.x..."},
             {drum::kLowTom, "..o...o........."},
             {drum::kFloorTom, "..........o.o.oo"},
             {drum::kRide, "x.o.x.o.x.o.x.o."}});

  // Bars 32-39: the climb once more, everything playing.
  PlayMelody(song, lead, 32, kFifthUp, {.transpose = 12, .velocity = 100, .legato = 0.75});
  PlayMelody(song, lead, 36, kHome, {.transpose = 24, .velocity = 96, .legato = 0.75});
  PlayMelody(song, bassoon, 32, kFifthUp, {.velocity = 90, .legato = 0.6});
  PlayMelody(song, bassoon, 36, kHome, {.velocity = 90, .legato = 0.6});
  PlayChords(song, strings, 32, kFifthUpChords, 52, 76, 3);
  PlayChords(song, strings, 36, kHomeChords, 52, 76, 3);
  PlayFigure(song, guitar, 32, kFifthUpChords, "R.r.R.r.R.r.R.r.", 45, 88);
  PlayFigure(song, guitar, 36, kHomeChords, "R.r.R.r.R.r.R.r.", 45, 88);
  PlayFigure(song, bass, 32, kFifthUpChords, kDrivingBass, 33, 94);
  PlayFigure(song, bass, 36, kHomeChords, kDrivingBass, 33, 94);
  PlayDrums(song, drums, 32, 1, {{drum::kCrash, "X..............."}});
  PlayDrums(song, drums, 32, 8,
            {{drum::kKick, "x.x.....x.x.x..."},
             {drum::kSnare, "....X.......X..."},
             {drum::kOpenHat, "..o...o...o...o."},
             {drum::kClosedHat, "x...x...x...x..."}});

  // Bars 40-43: the tag sinks onto E, the dominant the opening resolves.
  PlayChords(song, strings, 40, kTagChords, 52, 80, 3);
  PlayFigure(song, bass, 40, kTagChords, kStalkingBass, 33, 90);
  PlayFigure(song, timpani, 40, kTagChords, "R.......R.......", 40, 90);
  PlayMelody(song, bassoon, 40, "A3:8 C4:8 | A3:8 F3:8 | D#3:8 D3:8 | E3:16 |", {.velocity = 92});
  PlayDrums(song, drums, 40, 3, {{drum::kKick, "x.......x......."}, {drum::kRide, "o.o.o.o.o.o.o.o."}});
  PlayDrums(song, drums, 43, 1,
            {{drum::kKick, "x.......x......."},
             {drum::kSnare, "........o.o.x.x."},
             {drum::kLowTom, "............o.o."}});
  song.SetBars(44);
  return song;
}

}  // namespace quarrion::music
