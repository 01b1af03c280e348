// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/shell/settings_file.h"

namespace quarrion::shell {
namespace {

// Taken from the code under test, so a row expecting it proves only that the writer fell back to
// the defaults; the row "as written by default" spells the lines out.
const LineList kDefaults = DefaultSettingsLines();

// Plain ints keep the rows short, but each must fit in a byte. The scale of 1 is what a file
// without a seventh line reads as.
Settings Make(int fullScreen, int sound, int midi, int speed, std::string levels, int scale = 1) {
  Settings s;
  s.FullScreen = static_cast<std::uint8_t>(fullScreen);
  s.Sound = static_cast<std::uint8_t>(sound);
  s.Midi = static_cast<std::uint8_t>(midi);
  s.speed = static_cast<std::uint8_t>(speed);
  s.Levels = std::move(levels);
  s.Scale = static_cast<std::uint8_t>(scale);
  return s;
}

// Each file is read, then written back unchanged with the set name "beginer": what a run that
// changed nothing leaves behind.
TEST(SettingsFile, ReadsSinglePositionsAndWritesOnlyThoseBack) {
  struct Case {
    const char* what;
    std::optional<LineList> file;
    // Levels is the name found in the file. It never reaches the written lines here, since
    // SettingsToSave takes the set name as its own argument: "A" is read, "beginer" is written.
    Settings read;
    std::optional<LineList> written;  // nothing: the default lines
  };
  const Case cases[] = {
      {"no file: whole-file defaults", std::nullopt, Make(1, 1, 1, 2, ""), std::nullopt},
      {"only line 1: each line's default", LineList{"x"}, Make(0, 1, 1, 2, ""), std::nullopt},
      {"as written by default", kDefaults, Make(1, 1, 1, 3, "Beginer"),
       LineList{"Quarrion settings", "FullScreen:1", "Sound:1", "Midi:1", "Levels:beginer",
                "speed:3"}},
      {"words are not looked at, extra text survives",
       LineList{"mine", "abcdefghijk1 and more", "xxxxxx0yz", "Midi:0!", "Levels:A", "speed:1 fast"},
       Make(1, 0, 0, 1, "A"),
       LineList{"mine", "abcdefghijk1 and more", "xxxxxx0yz", "Midi:0!", "Levels:beginer",
                "speed:1 fast"}},
      {"any character but 1 is off", LineList{"", "FullScreen:y", "Sound:2", "Midi:-", "L", "speed:2"},
       Make(0, 0, 0, 2, ""),
       LineList{"", "FullScreen:0", "Sound:0", "Midi:0", "Levels:beginer", "speed:2"}},
      {"speed 7 is taken and kept", LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:", "speed:7"},
       Make(0, 1, 1, 7, ""),
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:7"}},
      {"speed not a digit gives 2", LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:", "speed:x"},
       Make(0, 1, 1, 2, ""),
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:2"}},
      {"short lines read off and are padded to the position",
       LineList{"", "Full", "Snd", "M", "Lev", "sp"}, Make(0, 0, 0, 2, ""),
       LineList{"", "Full       0", "Snd   0", "M    0", "Levels:beginer", "sp    2"}},
      {"empty line 4: its default, and the writer falls back",
       LineList{"", "FullScreen:0", "Sound:0", "", "Levels:A", "speed:1"}, Make(0, 0, 1, 1, "A"),
       std::nullopt},
      {"missing line 6: speed 2, and the writer falls back",
       LineList{"", "FullScreen:0", "Sound:0", "Midi:0", "Levels:A"}, Make(0, 0, 0, 2, "A"),
       std::nullopt},
      {"empty line 5 is simply replaced", LineList{"", "FullScreen:1", "Sound:1", "Midi:1", "", "speed:3"},
       Make(1, 1, 1, 3, ""),
       LineList{"", "FullScreen:1", "Sound:1", "Midi:1", "Levels:beginer", "speed:3"}},
      {"scale 2", LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:", "speed:3", "Scale:2 x"},
       Make(0, 1, 1, 3, "", 2),
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:3", "Scale:2 x"}},
      {"scale 9 is kept in the file but does not take effect",
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:", "speed:3", "Scale:9"},
       Make(0, 1, 1, 3, "", 9),
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:3", "Scale:9"}},
      {"scale a letter gives 1",
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:", "speed:3", "Scale:q"},
       Make(0, 1, 1, 3, "", 1),
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:3", "Scale:1"}},
      {"lines after the seventh survive",
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:", "speed:3", "Scale:1", "eight"},
       Make(0, 1, 1, 3, "", 1),
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:3", "Scale:1", "eight"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Settings read = ReadSettings(c.file);
    EXPECT_EQ(read, c.read);
    // What was read goes straight back in, so a changed character is the writer's own:
    // "FullScreen:y" reads as 0 and comes out as "FullScreen:0", while "Scale:9" is kept because 9
    // was read as it stands.
    EXPECT_EQ(SettingsToSave(c.file, read, "beginer"), c.written.value_or(kDefaults));
  }
}

TEST(SettingsFile, WritesTheRunningSettingsAtTheirPositions) {
  // The speed of 7 differs from every running speed below, so a speed that was not written shows
  // up as a 7 left in place.
  const LineList file{"", "FullScreen:1", "Sound:1", "Midi:1", "Levels:A", "speed:7", "Scale:3"};
  struct Case {
    Settings running;
    LineList written;
  };
  // In the first row the three switches go from 1 to 0, the speed from 7 to 1, and the scale is
  // written as the 3 it already was. In the last row speed 0 and scale 0 leave the 7 and the 3,
  // while the switches and the set name are still written.
  const Case cases[] = {
      {Make(0, 0, 0, 1, "", 3),
       {"", "FullScreen:0", "Sound:0", "Midi:0", "Levels:B", "speed:1", "Scale:3"}},
      {Make(1, 1, 1, 3, "", 4),
       {"", "FullScreen:1", "Sound:1", "Midi:1", "Levels:B", "speed:3", "Scale:4"}},
      {Make(1, 1, 1, 0, "", 0),  // values no menu gives leave their characters
       {"", "FullScreen:1", "Sound:1", "Midi:1", "Levels:B", "speed:7", "Scale:3"}},
  };
  // The file is the same constant for each row, so no row builds on the result of another.
  for (const Case& c : cases) EXPECT_EQ(SettingsToSave(file, c.running, "B"), c.written);
}

}  // namespace
}  // namespace quarrion::shell
