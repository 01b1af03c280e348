// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/midi_file.h"

#include <gtest/gtest.h>

#include <string>

#include "game/assets/music/song.h"
#include "game/assets/music/tests/midi_reader.h"

namespace quarrion::music {
namespace {

using test::MidiEvent;
using test::ParseMidiFile;

// Tests the MIDI writer, first on bare variable-length numbers, then by encoding tracks or a whole
// Song and reading the result back with ParseMidiFile. The reader turns deltas into absolute ticks
// again, so the expectations can name ticks directly. Bytes builds expected strings from integers,
// which lets them hold zero bytes.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(MidiFile, VariableLengthQuantities) {
  struct Case {
    std::uint32_t value;
    std::string bytes;
  };
  // The values sit on both sides of each step in size: 7 bits fit one byte up to 0x7F, 14 bits fit
  // two up to 0x3FFF, and the last case fills four bytes.
  for (const Case& c : {Case{0, Bytes({0x00})}, Case{0x7F, Bytes({0x7F})},
                        Case{0x80, Bytes({0x81, 0x00})}, Case{0x3FFF, Bytes({0xFF, 0x7F})},
                        Case{0x4000, Bytes({0x81, 0x80, 0x00})},
                        Case{0x0FFFFFFF, Bytes({0xFF, 0xFF, 0xFF, 0x7F})}}) {
    EXPECT_EQ(VariableLength(c.value), c.bytes) << c.value;
  }
}

TEST(MidiFile, FormatOneFileWithEveryTrackEndingAtTheGivenTick) {
  MidiTrack conductor;
  conductor.Tempo(0, 120);
  MidiTrack notes;
  notes.Note(0, 480, 2, 60, 100);
  auto file = ParseMidiFile(EncodeMidiFile(480, {conductor, notes}, 1920));
  ASSERT_TRUE(file) << file.error().message;
  EXPECT_EQ(file->format, 1);
  EXPECT_EQ(file->division, 480);
  ASSERT_EQ(file->tracks.size(), 2u);
  // The tempo sits at tick 0 and the note ends at 480, so 1920 can come only from the endTick
  // argument.
  for (const auto& track : file->tracks) {
    EXPECT_EQ(track.back().tick, 1920);
    EXPECT_EQ(track.back().data1, 0x2F);
  }
  EXPECT_EQ(file->tracks[0][0].meta, Bytes({0x07, 0xA1, 0x20}));  // 500000 us per quarter
}

TEST(MidiFile, NoteStruckAgainAtOnceIsNotCutByItsOwnEnd) {
  MidiTrack track;
  track.Note(0, 480, 0, 64, 90);
  track.Note(480, 480, 0, 64, 90);
  // Added last but expected first, which shows that rank decides before the order of adding.
  track.Program(0, 0, 5);
  auto file = ParseMidiFile(EncodeMidiFile(480, {track}, 960));
  ASSERT_TRUE(file) << file.error().message;
  const auto& e = file->tracks[0];
  // One program change, two pairs of note-on and note-off, and the end of track.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].status, 0xC0);  // settings before the notes of their tick
  EXPECT_EQ(e[1].status, 0x90);
  EXPECT_EQ(e[2].tick, 480);
  EXPECT_EQ(e[2].status, 0x80);  // the first note ends ...
  EXPECT_EQ(e[3].status, 0x90);  // ... before the second starts
  EXPECT_EQ(e[4].status, 0x80);
  EXPECT_EQ(e[4].tick, 960);
}

TEST(MidiFile, SongCutsNotesAtTheLoopEndAndWhereAPitchIsStruckAgain) {
  Song song("test", 120, 4, 4);
  song.SetKey(0, false, 2);
  Part& lead = song.AddPart({"Lead", 0, 80, 100, 64, 0, 0});
  Part& drums = song.AddPart({"Drums", 9, 0, 100, 64, 0, 0});
  lead.Add({0, 960, 60, 90});
  lead.Add({480, 960, 60, 90});   // struck again while the first still sounds
  lead.Add({1440, 9999, 64, 90});  // runs past the end of the one-bar loop
  lead.Add({1920, 480, 67, 90});   // starts at the end: never heard
  drums.Add({0, 120, 36, 100});
  // One 4/4 bar is 16 sixteenths of 120 ticks, so the loop ends at 1920.
  song.SetBars(1);
  auto file = ParseMidiFile(song.ToMidi());
  ASSERT_TRUE(file) << file.error().message;
  ASSERT_EQ(file->tracks.size(), 3u);

  std::vector<std::pair<int, int>> leadNotes;  // (tick, pitch) of note-ons and -offs in order
  for (const MidiEvent& e : file->tracks[1]) {
    // The mask 0xE0 lets through just 0x8n and 0x9n. A note-off is stored as the negative pitch to
    // tell the two apart.
    if ((e.status & 0xE0) == 0x80) leadNotes.push_back({e.tick, (e.status & 0xF0) == 0x90 ? e.data1 : -e.data1});
  }
  std::vector<std::pair<int, int>> expected{{0, 62}, {480, -62}, {480, 62}, {1440, -62}, {1440, 66}, {1920, -66}};
  EXPECT_EQ(leadNotes, expected);  // transposed by 2
  bool drumFound = false;
  // 0x99 is a note-on for channel 9; a shifted drum would show up as 38.
  for (const MidiEvent& e : file->tracks[2]) drumFound |= e.status == 0x99 && e.data1 == 36;
  EXPECT_TRUE(drumFound) << "drums are not transposed";
}

}  // namespace
}  // namespace quarrion::music
