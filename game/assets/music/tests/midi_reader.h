// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace quarrion::music::test {

// A strict reader of Standard MIDI Files for the tests: it knows running status, meta and sysex
// events, and refuses anything malformed, so a test that reads a track also checks its framing.
struct MidiEvent {
  int tick;
  int status;  // 0xFF for meta events
  int data1;   // meta: the type
  int data2;
  std::string meta;
};

struct MidiFileData {
  int format = 0;
  int division = 0;
  std::vector<std::vector<MidiEvent>> tracks;  // each ends with its end-of-track event
};

Expected<MidiFileData> ParseMidiFile(std::string_view bytes);

}  // namespace quarrion::music::test
