/*
 * Checks how the command line chooses between playing, help, version and an error, and which
 * argument becomes the test level.
 */
#include <gtest/gtest.h>

#include "game/shell/command_line.h"

namespace quarrion::shell {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OptionsAndTheTestLevel) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> testLevel;
  };
  // Options count after a path too, so an unknown one there is still an error, while a second path
  // is ignored. After "--" a leading hyphen belongs to the path, and a lone "-" is a path.
  const Case cases[] = {
      {{}, Action::kPlay, std::nullopt},
      {{"~.lv1"}, Action::kPlay, "~.lv1"},
      {{"/a/b.lv1", "ignored", "--also-ignored?"}, Action::kError, std::nullopt},
      {{"/a/b.lv1", "ignored"}, Action::kPlay, "/a/b.lv1"},
      {{"--help"}, Action::kHelp, std::nullopt},
      {{"x.lv1", "--version"}, Action::kVersion, std::nullopt},
      {{"-x"}, Action::kError, std::nullopt},
      {{"--", "-odd.lv1"}, Action::kPlay, "-odd.lv1"},
      {{"-"}, Action::kPlay, "-"},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.arguments);
    EXPECT_EQ(command.action, c.action) << testing::PrintToString(c.arguments);
    // The test level is compared only for kPlay; the other actions leave it open.
    if (c.action == Action::kPlay) {
      EXPECT_EQ(command.testLevel.has_value(), c.testLevel.has_value());
      if (command.testLevel && c.testLevel) {
        EXPECT_EQ(command.testLevel->string(), *c.testLevel);
      }
    }
  }
  EXPECT_NE(ParseCommandLine(std::vector<std::string>{"--bogus"}).error.find("--bogus"),
            std::string::npos);
}

}  // namespace
}  // namespace quarrion::shell
