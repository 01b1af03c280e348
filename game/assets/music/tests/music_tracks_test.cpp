// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/music_tracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "common/atomic_file.h"
#include "game/assets/music/music_catalog.h"
#include "game/assets/music/tests/midi_reader.h"

namespace quarrion::music {
namespace {

namespace fs = std::filesystem;
using test::MidiEvent;
using test::MidiFileData;

// Checks the embedded tracks by reading them back as a player would. Text views a track's bytes as
// characters, ParseMidiFile decodes them, and Play boils the events down to a Played summary that
// the loop test holds against its limits. The other tests compare the names and their order, match
// the embedded bytes with the files on disk and with freshly composed music, and check the credits
// in themes.txt.
std::string_view Text(std::span<const unsigned char> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// What a track amounts to when it is played: read from the file, not from the composer.
struct Played {
  double seconds = 0;
  int endTick = 0;
  // Stays 0 when no time signature is met; the loop test checks for that before it divides by this
  // value.
  int ticksPerBar = 0;
  double beatsPerMinute = 0;
  std::string meter;
  std::string key;
  std::set<int> programs;        // on channels other than the drums
  std::set<int> channelsWithNotes;
  std::set<int> channelsWithVolume;
  int drumNotes = 0;
  // -1 means no note yet, because 0 is a valid tick for the first note.
  int firstNoteTick = -1;
  int lastNoteOffTick = 0;
  std::vector<std::string> faults;  // hanging notes, doubled notes, tracks that end elsewhere
};

// Goes through the tracks one after another, not in time order, so the first and last note ticks
// are found by comparison. The file needs at least one track, and each track at least one event.
Played Play(const MidiFileData& file) {
  Played out;
  out.endTick = file.tracks.front().back().tick;
  for (const auto& track : file.tracks) {
    if (track.back().tick != out.endTick) out.faults.push_back("tracks end at different ticks");
    // Made anew for each track, so a note has to end in the same track that struck it.
    std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> tick struck
    for (const MidiEvent& e : track) {
      // A meta event has kind 0xF0, so it cannot be taken for one of the channel messages below.
      const int kind = e.status & 0xF0, channel = e.status & 0x0F;
      if (e.status == 0xFF && e.data1 == 0x51) {
        // The casts matter where char is signed: a byte such as 0xA1 would otherwise turn negative
        // and spoil the sum. 07 A1 20 gives 500000, or 120 beats a minute.
        int us = (static_cast<unsigned char>(e.meta[0]) << 16) |
                 (static_cast<unsigned char>(e.meta[1]) << 8) | static_cast<unsigned char>(e.meta[2]);
        out.beatsPerMinute = 60e6 / us;
      } else if (e.status == 0xFF && e.data1 == 0x58) {
        int numerator = e.meta[0], denominator = 1 << e.meta[1];
        out.meter = std::to_string(numerator) + "/" + std::to_string(denominator);
        // Division counts ticks per quarter, so four of them make a whole note. At 480 ticks a 6/8
        // bar is 480 * 4 * 6 / 8 = 1440.
        out.ticksPerBar = file.division * 4 * numerator / denominator;
      } else if (e.status == 0xFF && e.data1 == 0x59) {
        // Flats are stored as negative numbers: 0xFD reads as -3, which in minor makes the key
        // "-3m".
        out.key = std::to_string(static_cast<signed char>(e.meta[0])) + (e.meta[1] ? "m" : "M");
      } else if (kind == 0xC0 && channel != 9) {
        out.programs.insert(e.data1);
      } else if (kind == 0xB0 && e.data1 == 7) {
        out.channelsWithVolume.insert(channel);
      } else if (kind == 0x90 && e.data2 > 0) {
        // emplace leaves an existing entry alone and reports false, which means the key is still
        // held on this channel.
        if (!sounding.emplace(std::pair{channel, e.data1}, e.tick).second) {
          out.faults.push_back("key struck twice at tick " + std::to_string(e.tick));
        }
        out.channelsWithNotes.insert(channel);
        out.drumNotes += channel == 9;
        if (out.firstNoteTick < 0 || e.tick < out.firstNoteTick) out.firstNoteTick = e.tick;
      } else if (kind == 0x80 || kind == 0x90) {
        // A note-on with velocity 0 also arrives here, since it ends a note just as a note-off
        // does.
        if (sounding.erase({channel, e.data1}) == 0) out.faults.push_back("note-off without note");
        out.lastNoteOffTick = std::max(out.lastNoteOffTick, e.tick);
      }
    }
    if (!sounding.empty()) out.faults.push_back("notes still sounding at the end of a track");
  }
  // Ticks become quarters, then seconds: 76800 ticks at 480 are 160 quarters, or 80 seconds at 120
  // beats a minute. The last tempo read is applied to the whole length.
  out.seconds = out.endTick / static_cast<double>(file.division) * 60.0 / out.beatsPerMinute;
  return out;
}

TEST(MusicTracks, SixTracksInTheOrderTheGameWritesThem) {
  std::vector<std::pair<std::string_view, std::string_view>> names;
  for (const MusicTrack& track : MusicTracks()) names.push_back({track.name, track.fileName});
  std::vector<std::pair<std::string_view, std::string_view>> expected{
      {"trackm", "~m.mid"}, {"track0", "~0.mid"}, {"track1", "~1.mid"},
      {"track2", "~2.mid"}, {"track3", "~3.mid"}, {"track4", "~4.mid"}};
  EXPECT_EQ(names, expected);
}

TEST(MusicTracks, EachIsAWellFormedLoopOfAMinuteOrSoWithABand) {
  std::set<std::tuple<int, std::string, std::string>> characters;
  for (const MusicTrack& track : MusicTracks()) {
    SCOPED_TRACE(track.name);
    auto file = test::ParseMidiFile(Text(track.bytes));
    ASSERT_TRUE(file) << file.error().message;
    EXPECT_EQ(file->format, 1);
    ASSERT_GE(file->tracks.size(), 5u);
    Played played = Play(*file);
    // The message reads the first fault only on failure, when the list is known to hold one.
    EXPECT_TRUE(played.faults.empty()) << played.faults.front();
    EXPECT_GE(played.seconds, 45.0);
    EXPECT_LE(played.seconds, 120.0);
    ASSERT_GT(played.ticksPerBar, 0);
    EXPECT_EQ(played.endTick % played.ticksPerBar, 0) << "the loop ends on a bar line";
    EXPECT_LE(played.lastNoteOffTick, played.endTick);
    // The latest note-off has to fall within the final bar, so a loop cannot close on an empty
    // one.
    EXPECT_GT(played.lastNoteOffTick, played.endTick - played.ticksPerBar) << "the last bar sounds";
    EXPECT_EQ(played.firstNoteTick, 0) << "the restart is heard at once";
    EXPECT_GE(played.programs.size(), 4u);
    EXPECT_GT(played.drumNotes, 50);
    for (int channel : played.channelsWithNotes) {
      EXPECT_TRUE(played.channelsWithVolume.count(channel)) << "channel " << channel;
    }
    // The tempo is cut to a whole number, so tracks that differ only by a fraction of a beat count
    // as equal in tempo.
    characters.insert({static_cast<int>(played.beatsPerMinute), played.meter, played.key});
  }
  EXPECT_EQ(characters.size(), MusicTracks().size()) << "every track has its own tempo, meter and key";
}

TEST(MusicTracks, EmbeddedBytesAreTheComposedFilesAndComposingIsRepeatable) {
  const auto tracks = MusicTracks();
  const auto recipes = TrackRecipes();
  // Has to stop the test on failure, because the loop uses one index for both lists.
  ASSERT_EQ(tracks.size(), recipes.size());
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    SCOPED_TRACE(tracks[i].name);
    auto onDisk = ReadWholeFile(fs::path(QUARRION_MUSIC_DIR) / (std::string(tracks[i].name) + ".mid"));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(*onDisk, Text(tracks[i].bytes));
    EXPECT_EQ(recipes[i].compose().ToMidi(), Text(tracks[i].bytes));
  }
}

TEST(MusicTracks, ThemesFileCreditsEveryTrackOnce) {
  auto themes = ReadWholeFile(fs::path(QUARRION_MUSIC_SOURCE_DIR) / "themes.txt");
  ASSERT_TRUE(themes);
  std::map<std::string, int> credited;
  std::istringstream lines(*themes);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string file, title, source;
    std::getline(fields, file, '|');
    std::getline(fields, title, '|');
    // Without a delimiter the source takes the rest of the line, including further bars.
    std::getline(fields, source);
    EXPECT_FALSE(title.empty()) << line;
    EXPECT_FALSE(source.empty()) << line;
    ++credited[file];
  }
  for (const MusicTrack& track : MusicTracks()) {
    // Looking up an uncredited file yields 0 and fails here, as does a file credited twice.
    EXPECT_EQ(credited[std::string(track.fileName)], 1) << track.fileName;
  }
  // Catches credits for files that are not among the tracks, which the loop above never looks up.
  EXPECT_EQ(credited.size(), MusicTracks().size());
}

}  // namespace
}  // namespace quarrion::music
