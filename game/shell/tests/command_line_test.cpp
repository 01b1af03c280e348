// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/shell/command_line.h"

namespace quarrion::shell {
namespace {

using Action = CommandLine::Action;

// Feeds argument lists to ParseCommandLine and checks the action, the level file and, for a
// replay, the parsed moves. The first test covers plain options and file names, the second the
// replay option with its moves and the file it needs. Refused lines are checked by a part of the
// error text, not the whole of it.
TEST(CommandLine, OptionsAndTheTestLevel) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> testLevel;
  };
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
    // The other actions make no promise about testLevel, so their empty third column is not
    // compared.
    if (c.action == Action::kPlay) {
      EXPECT_EQ(command.testLevel.has_value(), c.testLevel.has_value());
      // EXPECT_EQ above does not stop the test, so both must hold a value before they are read.
      if (command.testLevel && c.testLevel) {
        EXPECT_EQ(command.testLevel->string(), *c.testLevel);
      }
    }
  }
  EXPECT_NE(ParseCommandLine(std::vector<std::string>{"--bogus"}).error.find("--bogus"),
            std::string::npos);
}

TEST(CommandLine, AReplayNeedsMovesAndALevel) {
  const CommandLine replay = ParseCommandLine(std::vector<std::string>{"--replay", "R2 d", "~.lv1"});
  ASSERT_EQ(replay.action, Action::kPlay);
  ASSERT_TRUE(replay.replay);
  EXPECT_EQ(replay.testLevel->string(), "~.lv1");
  // "R2 d" is two moves for R2 and one for d; the space adds none.
  EXPECT_EQ(replay.replay->length(), 3);
  EXPECT_EQ(replay.replay->CodeAt(2), 132);
  EXPECT_FALSE(ParseCommandLine(std::vector<std::string>{"~.lv1"}).replay);
  // Positions in the message count from 1: in "RX" the X is at position 2.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } refused[] = {
      {{"--replay"}, "--replay needs MOVES"},
      {{"--replay", "R2"}, "--replay needs a single-level FILE"},
      {{"--replay", "RX", "~.lv1"}, "--replay: 'X' at position 2 is not a move"},
  };
  for (const auto& c : refused) {
    const CommandLine command = ParseCommandLine(c.arguments);
    EXPECT_EQ(command.action, Action::kError);
    EXPECT_NE(command.error.find(c.error), std::string::npos) << command.error;
  }
}

}  // namespace
}  // namespace quarrion::shell
