/*
 * Turns the argument list into one CommandLine value and supplies the help and version texts.
 * Arguments are taken from left to right, and the first help, version or unknown option ends the
 * parse, so in "--help --bad" the bad option is never reported.
 */
#include "game/shell/command_line.h"

namespace quarrion::shell {

CommandLine ParseCommandLine(std::span<const std::string> arguments) {
  CommandLine command;
  bool options = true;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == "--help") {
      command.action = CommandLine::Action::kHelp;
      return command;
    } else if (options && argument == "--version") {
      command.action = CommandLine::Action::kVersion;
      // The length test lets a lone "-" through as a file name. After "--" this branch is off, so
      // "-- -x.lv1" names the level "-x.lv1".
      return command;
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      command.action = CommandLine::Action::kError;
      command.error = "unknown option " + argument;
      return command;
    } else if (!command.testLevel) {
      command.testLevel = argument;
    }
  }
  return command;
}

std::string UsageText() {
  return "Usage: Quarrgame [--help] [--version] [LEVEL.lv1]\n"
         "Plays Quarrion. Given a single-level file, plays that level alone, again and again,\n"
         "until Escape is pressed or the lives run out (the level editor's test run).\n"
         "  --help     show this help and exit\n"
         "  --version  show the version and exit\n";
}

std::string VersionText() { return "Quarrgame " QUARRION_VERSION "\n"; }

}  // namespace quarrion::shell
