// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace quarrion::music {

// A MIDI track the game carries inside the program and writes into its folder at start-up.
struct MusicTrack {
  std::string_view name;      // "trackm", "track0" .. "track4"
  std::string_view fileName;  // "~m.mid", "~0.mid" .. "~4.mid"
  std::span<const unsigned char> bytes;  // a complete Standard MIDI File
};

// The six tracks in the order the game writes them: "~m.mid", "~0.mid", "~1.mid", "~2.mid",
// "~3.mid", "~4.mid".
std::span<const MusicTrack> MusicTracks();

}  // namespace quarrion::music
