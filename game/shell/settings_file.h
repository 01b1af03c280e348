// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/line_list.h"

namespace quarrion::shell {

inline constexpr const char* kSettingsFileName = "setload.qrn";

// The player's settings, read from "setload.qrn" at start-up and written back into it at close.
struct Settings {
  std::uint8_t FullScreen = 1;
  std::uint8_t Sound = 1;
  std::uint8_t Midi = 1;
  std::uint8_t speed = 2;  // 1..3 from the setup menu; any digit from the file
  std::uint8_t Scale = 1;  // window scale; any digit from the file, only 1..4 take effect
  std::string Levels;      // the set name, as the file holds it

  int WindowScale() const { return Scale >= 1 && Scale <= 4 ? Scale : 1; }

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings file is read and written at single character positions: only the listed position
// of each line counts, and everything else on the line survives a run.
//
// Reads the decoded lines, or, when the file could not be read (nothing), the whole-file defaults.
Settings ReadSettings(const std::optional<LineList>& decoded);

// The decoded lines of the settings file at path; nothing when it cannot be read.
std::optional<LineList> LoadSettingsLines(const std::filesystem::path& path);

// The lines to save at close: the lines read again from the file with the settings written at
// their positions and line 5 naming the current set. When the file could not be read, or line 2,
// 3, 4 or 6 is missing or empty, the running settings are not saved: the default lines are.
LineList SettingsToSave(const std::optional<LineList>& decoded, const Settings& settings,
                        const std::string& currentSetName);

// The file the game writes when there is none to write back into.
LineList DefaultSettingsLines();

}  // namespace quarrion::shell
