// SPDX-License-Identifier: GPL-3.0-or-later
// Level music: the theme of "Für Elise" in A minor, turned into a galloping chase in 6/8. The
// harpsichord states it, a saw lead and guitars take it at full tilt, an episode climbs through
// F, C and G, and the tag comes to rest on E, the dominant of the opening.
#include "game/assets/music/arrangement.h"
#include "game/assets/music/music_catalog.h"

namespace quarrion::music {

namespace {

// The theme starts with a two-sixteenth pickup, written before its first bar line.
constexpr std::string_view kTheme =
    "E5:1 D#5 | "
    "E5:1 D#5 E5 B4 D5 C5 A4:2 r:1 C4:1 E4 A4 | B4:2 r:1 E4:1 G#4 B4 C5:2 r:1 E4:1 E5 D#5 | "
    "E5:1 D#5 E5 B4 D5 C5 A4:2 r:1 C4:1 E4 A4 | B4:2 r:1 E4:1 C5 B4 A4:2 r:1 B4:1 C5 D5 | "
    "E5:3 G4:1 F5 E5 D5:3 F4:1 E5 D5 | C5:3 E4:1 D5 C5 B4:2 r:1 E4:1 E5 D#5 | "
    "E5:1 D#5 E5 B4 D5 C5 A4:2 r:1 C4:1 E4 A4 | B4:2 r:1 E4:1 C5 B4 A4:6 |";
constexpr int kPickup = 2;
constexpr std::string_view kThemeChords =
    "Am Am | E Am | Am Am | E Am | C G | Am E | Am Am | E Am |";
constexpr std::string_view kIntroChords = "Am | Am | E | E |";
constexpr std::string_view kEpisodeChords = "F | C | G | C | F | C | Dm | E |";
constexpr std::string_view kEpisode =
    "A4:2 C5 F5 A5:6 | G5:2 E5 C5 G4:6 | B4:2 D5 G5 B5:6 | C6:2 G5 E5 C5:6 | "
    "A4:2 C5 F5 A5:6 | G5:2 E5 C5 G4:6 | F5:2 E5 D5 A4:6 | G#4:6 B4:4 r:2 |";
constexpr std::string_view kTagChords = "Am | F | Dm | E |";

constexpr std::string_view kGallopBass = "R.rR.rR.rR.r";
constexpr std::string_view kHarpsichordFigure = "r.f.o.f.o.f.";

}  // namespace

Song ComposeTrack2() {
  Song song("Quarrion caves III", 144, 6, 8);
  song.SetKey(0, true);
  song.SetLevel(-1.95);  // as loud as the other tracks
  Part& harpsichord = song.AddPart({"Harpsichord", 0, 6, 100, 70, 40, 0});
  Part& lead = song.AddPart({"Saw lead", 1, 81, 84, 58, 40, 30});
  Part& bells = song.AddPart({"Glockenspiel", 2, 9, 70, 88, 60, 0});
  Part& strings = song.AddPart({"Strings", 3, 48, 78, 64, 60, 10});
  Part& guitar = song.AddPart({"Guitar", 4, 30, 74, 40, 30, 0});
  Part& bass = song.AddPart({"Bass", 5, 38, 100, 64, 10, 0});
  Part& drums = song.AddPart({"Drums", 9, 0, 96, 64, 30, 0});

  const std::initializer_list<DrumLine> kGallop{{drum::kKick, "x.....x....."},
                                                {drum::kSnare, "......x....."},
                                                {drum::kClosedHat, "x.ox.ox.ox.o"}};
  const std::initializer_list<DrumLine> kFullGallop{{drum::kKick, "x..x..x..x.."},
                                                    {drum::kSnare, "......X....."},
                                                    {drum::kClosedHat, "x.xx.xx.xx.x"},
                                                    {drum::kTambourine, "...o.....o.."}};

  // Bars 0-3: bass and drums set off.
  PlayFigure(song, bass, 0, kIntroChords, kGallopBass, 33, 90);
  PlayChords(song, strings, 2, "E | E |", 52, 64);
  PlayDrums(song, drums, 0, 2, {{drum::kClosedHat, "x.ox.ox.ox.o"}, {drum::kKick, "x.....x....."}});
  PlayDrums(song, drums, 2, 2, kGallop);

  // Bars 4-19: the theme on harpsichord, then the saw lead over guitars.
  PlayMelody(song, harpsichord, 4, kTheme, {.velocity = 96, .pickup = kPickup, .legato = 0.85});
  PlayMelody(song, lead, 12, kTheme, {.velocity = 92, .pickup = kPickup, .legato = 0.8});
  PlayMelody(song, bells, 12, kTheme, {.transpose = 12, .velocity = 56, .pickup = kPickup});
  PlayChords(song, strings, 4, kThemeChords, 52, 62);
  PlayFigure(song, harpsichord, 12, kThemeChords, kHarpsichordFigure, 45, 70);
  PlayFigure(song, guitar, 12, kThemeChords, "R.rR.rR.rR.r", 40, 84);
  PlayFigure(song, guitar, 12, kThemeChords, "F.fF.fF.fF.f", 40, 78);
  for (int bar : {4, 12}) PlayFigure(song, bass, bar, kThemeChords, kGallopBass, 33, 94);
  PlayDrums(song, drums, 4, 8, kGallop);
  PlayDrums(song, drums, 12, 1, {{drum::kCrash, "X..........."}});
  PlayDrums(song, drums, 12, 8, kFullGallop);

  // Bars 20-27: the episode climbs; the theme's pickup falls in its last bar.
  PlayMelody(song, strings, 20, kEpisode, {.velocity = 90, .legato = 0.85});
  PlayFigure(song, harpsichord, 20, kEpisodeChords, kHarpsichordFigure, 57, 76);
  PlayFigure(song, bass, 20, kEpisodeChords, "R..r..R..o..", 33, 94);
  PlayDrums(song, drums, 20, 7,
            {{drum::kKick, "x.....x....."}, {drum::kRide, "x.ox.ox.ox.o"}, {drum::kSideStick, "......o....."}});
  PlayDrums(song, drums, 27, 1,
            {{drum::kKick, "x.....x....."}, {drum::kSnare, "......o.o.xx"}, {drum::kLowTom, "...o.o......"}});

  // Bars 28-43: the theme twice more, everything playing, the bells an octave above.
  PlayMelody(song, lead, 28, kTheme, {.velocity = 96, .pickup = kPickup, .legato = 0.8});
  PlayMelody(song, harpsichord, 36, kTheme, {.velocity = 100, .pickup = kPickup, .legato = 0.85});
  PlayMelody(song, lead, 36, kTheme, {.transpose = -12, .velocity = 84, .pickup = kPickup, .legato = 0.8});
  PlayMelody(song, bells, 36, kTheme, {.transpose = 12, .velocity = 60, .pickup = kPickup});
  for (int bar : {28, 36}) {
    PlayChords(song, strings, bar, kThemeChords, 52, 70);
    PlayFigure(song, guitar, bar, kThemeChords, "R.rR.rR.rR.r", 40, 86);
    PlayFigure(song, guitar, bar, kThemeChords, "F.fF.fF.fF.f", 40, 80);
    PlayFigure(song, bass, bar, kThemeChords, kGallopBass, 33, 96);
  }
  PlayDrums(song, drums, 28, 1, {{drum::kCrash, "X..........."}});
  PlayDrums(song, drums, 28, 16, kFullGallop);

  // Bars 44-47: the tag settles on E; the opening gallop resolves it.
  PlayMelody(song, harpsichord, 44, "A4:2 C5 E5 A5:6 | A5:2 F5 C5 A4:6 | D5:2 F5 A5 D6:6 | B5:6 G#5:6 |",
             {.velocity = 94, .legato = 0.85});
  PlayChords(song, strings, 44, kTagChords, 52, 72, 4);
  PlayFigure(song, bass, 44, kTagChords, kGallopBass, 33, 94);
  PlayDrums(song, drums, 44, 3, kGallop);
  PlayDrums(song, drums, 47, 1,
            {{drum::kKick, "x.....x....."}, {drum::kSnare, "......x.x.xx"}, {drum::kCrash, "X..........."}});
  song.SetBars(48);
  return song;
}

}  // namespace quarrion::music
