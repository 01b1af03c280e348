// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "game/world/move_script.h"

namespace quarrion::shell {

// What the game's command line asks for: a normal game, or the test run of a single-level file
// (the first argument that is not an option; later ones are ignored), or help, or the version.
// "--replay MOVES" makes the test run play MOVES instead of the keys.
struct CommandLine {
  enum class Action { kPlay, kHelp, kVersion, kError };
  Action action = Action::kPlay;
  std::optional<std::filesystem::path> testLevel;
  std::optional<world::MoveScript> replay;
  std::string error;  // for kError: what was wrong
};

// arguments: without the program name. "--" ends the options.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

std::string UsageText();
std::string VersionText();

}  // namespace quarrion::shell
