// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace quarrion::shell {

// The six MIDI tracks the program carries, written into a folder at every start ("~m.mid",
// "~0.mid" .. "~4.mid", in that order, replacing files of those names) and deleted at close.
// The first file that cannot be written stops the writing and is reported; the files written
// before it are deleted again, so a failed start leaves no music of its own behind.
std::optional<Error> WriteMusicFiles(const std::filesystem::path& folder);

// The six files' names, in the order they are written.
std::vector<std::string_view> MusicFileNames();

// Deletes the six files ("~0.mid" .. "~4.mid", then "~m.mid"); one that cannot be deleted stays.
void DeleteMusicFiles(const std::filesystem::path& folder);

}  // namespace quarrion::shell
