// SPDX-License-Identifier: GPL-3.0-or-later
// The spare level track: "Greensleeves" in G minor, a watchful waltz for wandering the caves.
// Written in A minor and sounded a tone lower. A harp opens; the recorder sings the verse, the
// oboe the refrain, the clarinet the verse again over strings, and the tag rests on D, the
// dominant the opening resolves.
#include "game/assets/music/arrangement.h"
#include "game/assets/music/music_catalog.h"

namespace quarrion::music {

namespace {

// The verse starts with a one-beat pickup.
constexpr std::string_view kVerse =
    "A4:4 | C5:8 D5:4 | E5:6 F5:2 E5:4 | D5:8 B4:4 | G4:6 A4:2 B4:4 | C5:8 A4:4 | "
    "A4:6 G#4:2 A4:4 | B4:8 G#4:4 | E4:8 A4:4 | C5:8 D5:4 | E5:6 F5:2 E5:4 | D5:8 B4:4 | "
    "G4:6 A4:2 B4:4 | C5:6 B4:2 A4:4 | G#4:6 F#4:2 G#4:4 | A4:12 | A4:8 r:4 |";
constexpr int kPickup = 4;
constexpr std::string_view kRefrain =
    "G5:12 | G5:6 F#5:2 E5:4 | D5:8 B4:4 | G4:6 A4:2 B4:4 | C5:8 A4:4 | A4:6 G#4:2 A4:4 | "
    "B4:8 G#4:4 | E4:12 | G5:12 | G5:6 F#5:2 E5:4 | D5:8 B4:4 | G4:6 A4:2 B4:4 | "
    "C5:6 B4:2 A4:4 | G#4:6 F#4:2 G#4:4 | A4:12 | A4:8 r:4 |";
constexpr std::string_view kVerseChords =
    "Am | C | G | Em | Am | E | E | E | Am | C | G | Em | Am | E | Am | Am |";
constexpr std::string_view kRefrainChords =
    "C | C | G | Em | Am | E | E | E | C | C | G | Em | Am | E | Am | Am |";
constexpr std::string_view kIntroChords = "Am | G | F | E |";
constexpr std::string_view kTagChords = "F | Dm | E | E7 |";

constexpr std::string_view kHarp = "r...f...o...";
constexpr std::string_view kWaltzBass = "R.......f...";

}  // namespace

Song ComposeTrack3() {
  Song song("Quarrion caves IV", 112, 3, 4);
  song.SetKey(-2, true, -2);
  song.SetLevel(2.35);  // as loud as the other tracks
  Part& recorder = song.AddPart({"Recorder", 0, 74, 100, 70, 60, 0});
  Part& oboe = song.AddPart({"Oboe", 1, 68, 96, 56, 60, 0});
  Part& clarinet = song.AddPart({"Clarinet", 2, 71, 96, 64, 60, 0});
  Part& harp = song.AddPart({"Harp", 3, 46, 90, 84, 60, 0});
  Part& strings = song.AddPart({"Strings", 4, 49, 76, 64, 70, 20});
  Part& bass = song.AddPart({"Bass", 5, 32, 96, 64, 20, 0});
  Part& drums = song.AddPart({"Drums", 9, 0, 84, 64, 40, 0});

  const std::initializer_list<DrumLine> kBrush{{drum::kKick, "o..........."},
                                               {drum::kSideStick, "....g...g..."},
                                               {drum::kShaker, "o.g.o.g.o.g."}};

  // Bars 0-3: the harp alone.
  PlayFigure(song, harp, 0, kIntroChords, "r.f.o.u.v.u.", 57, 80);
  PlayFigure(song, bass, 0, kIntroChords, kWaltzBass, 33, 76);

  // Bars 4-19: the verse on recorder.
  PlayMelody(song, recorder, 4, kVerse, {.velocity = 92, .pickup = kPickup, .legato = 0.92});
  PlayFigure(song, harp, 4, kVerseChords, kHarp, 57, 70);
  PlayFigure(song, bass, 4, kVerseChords, kWaltzBass, 33, 84);
  PlayDrums(song, drums, 4, 16, kBrush);

  // Bars 20-35: the refrain on oboe over strings.
  PlayMelody(song, oboe, 20, kRefrain, {.velocity = 94, .legato = 0.92});
  PlayChords(song, strings, 20, kRefrainChords, 55, 64);
  PlayFigure(song, harp, 20, kRefrainChords, "r.f.o.f.o.f.", 57, 66);
  PlayFigure(song, bass, 20, kRefrainChords, "R...f...f...", 33, 86);
  PlayDrums(song, drums, 20, 16,
            {{drum::kKick, "x..........."},
             {drum::kSideStick, "....o...o..."},
             {drum::kShaker, "o.g.o.g.o.g."},
             {drum::kTriangle, "o..........."}});

  // Bars 36-51: the verse on clarinet, the recorder an octave above.
  PlayMelody(song, clarinet, 36, kVerse, {.velocity = 94, .pickup = kPickup, .legato = 0.92});
  PlayMelody(song, recorder, 36, kVerse, {.transpose = 12, .velocity = 62, .pickup = kPickup});
  PlayChords(song, strings, 36, kVerseChords, 52, 66);
  PlayFigure(song, harp, 36, kVerseChords, "r.f.o.u.o.f.", 57, 68);
  PlayFigure(song, bass, 36, kVerseChords, kWaltzBass, 33, 86);
  PlayDrums(song, drums, 36, 16, kBrush);

  // Bars 52-55: the tag, resting on the dominant.
  PlayMelody(song, oboe, 52, "C5:8 A4:4 | D5:8 F5:4 | E5:6 D5:2 C5:4 | B4:8 G#4:4 |",
             {.velocity = 88, .legato = 0.92});
  PlayChords(song, strings, 52, kTagChords, 52, 66);
  PlayFigure(song, harp, 52, kTagChords, "r.f.o.u.v.u.", 57, 72);
  PlayFigure(song, bass, 52, kTagChords, kWaltzBass, 33, 82);
  PlayDrums(song, drums, 52, 4, {{drum::kShaker, "o.g.o.g.o.g."}});
  song.SetBars(56);
  return song;
}

}  // namespace quarrion::music
