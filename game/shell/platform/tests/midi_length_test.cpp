// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "game/assets/music/music_tracks.h"
#include "game/shell/platform/midi_length.h"

namespace quarrion::platform {
namespace {

// A file of one track holding `events` (delta times included), 480 ticks a quarter.
std::vector<std::uint8_t> OneTrack(std::vector<std::uint8_t> events, std::uint16_t division = 480) {
  // MIDI numbers are stored high byte first: a division of 480 goes out as 1 and 224.
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                                    static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division)};
  // The track length is taken from the events, so a case can change its events without counting
  // bytes.
  const auto n = static_cast<std::uint32_t>(events.size());
  file.insert(file.end(), {'M', 'T', 'r', 'k', static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                           static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
  file.insert(file.end(), events.begin(), events.end());
  return file;
}

// At the default 500 ms a quarter, 240 ticks of 480 last 250 ms. A tempo change counts from its
// own tick on: 500 ms before it and 1000 ms after it make 1500. With 25 frames of 40 ticks a tick
// is 1 ms, whatever the tempo, so 480 ticks last 480 ms.
TEST(MidiLength, LastEventWithTheTempoMap) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> file;
    double ms;
  } cases[] = {
      {"a quarter-second note at the default tempo",
       OneTrack({0x00, 0x90, 0x3C, 0x64, 0x81, 0x70, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}), 250},
      {"running status and a later end of track",
       OneTrack({0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x3C, 0x00, 0x83, 0x60, 0xFF, 0x2F, 0x00}), 1000},
      {"twice the speed from the start",
       OneTrack({0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x80, 0x3C, 0x00,
                 0x00, 0xFF, 0x2F, 0x00}),
       250},
      {"a tempo change half way",
       OneTrack({0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x83, 0x60, 0x80, 0x3C, 0x00,
                 0x00, 0xFF, 0x2F, 0x00}),
       1500},
      {"25 frames a second of 40 ticks", OneTrack({0x83, 0x60, 0xFF, 0x2F, 0x00}, 0xE728), 480},
  };
  // An absent length becomes -1, which is far from each expected value, so the case fails under
  // its own label.
  for (const Case& c : cases) EXPECT_NEAR(MidiLengthMs(c.file).value_or(-1), c.ms, 0.01) << c.what;
}

TEST(MidiLength, MalformedDataHasNoLength) {
  auto good = OneTrack({0x00, 0x90, 0x3C, 0x64, 0x81, 0x70, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  EXPECT_FALSE(MidiLengthMs({}).has_value());
  // Twenty bytes hold the 14-byte file header and six of the eight bytes that open the track.
  EXPECT_FALSE(MidiLengthMs(std::span(good).first(20)).has_value()) << "cut inside the track";
  auto badHeader = good;
  badHeader[0] = 'X';
  EXPECT_FALSE(MidiLengthMs(badHeader).has_value());
  // Running status needs an earlier status byte to repeat, and this track starts without one.
  EXPECT_FALSE(MidiLengthMs(OneTrack({0x00, 0x3C, 0x64})).has_value()) << "data byte with no status";
}

TEST(MidiLength, ShippedMenuTrackPlaysAbout86Seconds) {
  const auto track = music::MusicTracks()[0];
  const auto ms = MidiLengthMs(track.bytes);
  ASSERT_TRUE(ms.has_value());
  // 160 quarters at 112 a minute take about 85,714 ms; the tolerance is a little over one quarter
  // (536 ms).
  EXPECT_NEAR(*ms, 160 * 60000.0 / 112, 600);  // 40 bars of 4/4 at 112 a minute
}

}  // namespace
}  // namespace quarrion::platform
