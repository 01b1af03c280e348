// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/command_line.h"

namespace quarrion::editor {

// Walks the arguments once and builds one request. Help, version and errors return at once, so the
// first of them wins: "--help --bogus" gives the help, "--bogus --help" an error.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      return {CommandLine::Mode::Help, std::nullopt, {}};
    } else if (!optionsEnded && argument == "--version") {
      return {CommandLine::Mode::Version, std::nullopt, {}};
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      // A lone "-" has size 1, so it fails this test and is taken as a level-set name.
      return {CommandLine::Mode::Error, std::nullopt, "unknown option " + argument};
    } else if (result.levelSet) {
      return {CommandLine::Mode::Error, std::nullopt, "only one level set can be opened at a time"};
    } else {
      result.levelSet = argument;
    }
  }
  return result;
}

}  // namespace quarrion::editor
