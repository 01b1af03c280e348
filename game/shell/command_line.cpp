// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/command_line.h"

namespace quarrion::shell {

namespace {

// Turns the program's arguments into a CommandLine and supplies the help and version texts.
// Arguments are read from left to right, and the first help or version request or error ends the
// parsing. Errors are built here from a fresh CommandLine, so a refused line carries no level or
// replay parsed before the error.
CommandLine Refused(std::string error) {
  CommandLine command;
  command.action = CommandLine::Action::kError;
  command.error = std::move(error);
  return command;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> arguments) {
  CommandLine command;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == "--help") {
      command.action = CommandLine::Action::kHelp;
      return command;
    } else if (options && argument == "--version") {
      command.action = CommandLine::Action::kVersion;
      return command;
    } else if (options && argument == "--replay") {
      if (i + 1 == arguments.size()) return Refused("--replay needs MOVES");
      // Takes the next argument whatever it looks like, so "--replay --help" tries to parse
      // "--help" as moves.
      Expected<world::MoveScript> moves = world::MoveScript::Parse(arguments[++i]);
      if (!moves) return Refused("--replay: " + moves.error().message);
      command.replay = std::move(*moves);
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      // Has to follow the known options, or it would refuse them too. A lone "-" is too short to
      // count as an option and becomes the level file.
      return Refused("unknown option " + argument);
    } else if (!command.testLevel) {
      command.testLevel = argument;
    }
  }
  // Can only be checked after the loop, since the file may come before or after --replay.
  if (command.replay && !command.testLevel) return Refused("--replay needs a single-level FILE");
  return command;
}

std::string UsageText() {
  return "Usage: Quarrgame [--help] [--version] [--replay MOVES] [LEVEL.lv1]\n"
         "Plays Quarrion. Given a single-level file, plays that level alone, again and again,\n"
         "until Escape is pressed or the lives run out (the level editor's test run).\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "  --replay MOVES    play the level once with MOVES as its input (quarrlvl's move\n"
         "                    notation, seed 1), print replay: finished, died or timeout and\n"
         "                    close; the exit status is 0 only when it finished\n";
}

// The literals are joined at compile time, so QUARRION_VERSION must be defined as a string
// literal.
std::string VersionText() { return "Quarrgame " QUARRION_VERSION "\n"; }

}  // namespace quarrion::shell
