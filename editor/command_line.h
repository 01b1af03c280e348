// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quarrion::editor {

// What Quarredit was asked for on its command line.
struct CommandLine {
  enum class Mode { Edit, Help, Version, Error };
  Mode mode = Mode::Edit;
  std::optional<std::string> levelSet;  // a .lvl file to open at start
  std::string error;                    // for Mode::Error: what was wrong
};

// Reads the arguments after the program name: --help (-h), --version, "--" to end the options,
// and at most one level-set file.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

inline constexpr const char* kUsage =
    "Usage: Quarredit [OPTION] [LEVELSET.lvl]\n"
    "Edit a Quarrion level set of 20 levels; open LEVELSET.lvl at start if given.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n";

inline constexpr const char* kVersion = "Quarredit " QUARRION_VERSION "\n";

}  // namespace quarrion::editor
