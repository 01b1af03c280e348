#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace quarrion::shell {

// What the game's command line asks for: a normal game, or the test run of a single-level file
// (the first argument that is not an option; later ones are ignored), or help, or the version.
struct CommandLine {
  enum class Action { kPlay, kHelp, kVersion, kError };
  Action action = Action::kPlay;
  std::optional<std::filesystem::path> testLevel;
  std::string error;  // for kError: what was wrong
};

// arguments: without the program name. "--" ends the options.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

std::string UsageText();
std::string VersionText();

}  // namespace quarrion::shell
