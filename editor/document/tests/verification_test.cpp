// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "document_test_support.h"
#include "editor/document/verification.h"

namespace quarrion::editor {
namespace {

// Tests the level rules and the commands that report them. The first test starts each case from
// one passing level, applies a single edit and compares the whole message, which also fixes the
// order in which rules are tried. The second drives the commands over a whole document, with
// scripted dialogs recording what would be shown. Playable is that passing level: one exit and one
// Tobbin, both away from the border.
LevelRecord Playable() {
  LevelRecord level = NewLevel(1);
  level.at(20, 10) = Element::Exit;
  level.at(5, 5) = Element::Tobbin;
  return level;
}

TEST(Verification, ReportsTheFirstBrokenRule) {
  struct Case {
    const char* name;
    std::function<void(LevelRecord&)> edit;
    const char* message;  // empty: passes
  };
  // Cells are named column first, and the border is columns 0 and 39 and rows 0 and 19, so (1, 1)
  // and (38, 18) are the outermost free corners. Border cells are reported before a missing exit,
  // and that before the Tobbin count. Overwriting (20, 10) with a Tobbin breaks both of the last
  // two rules, and the exit is the one named.
  const Case cases[] = {
      {"playable", [](LevelRecord&) {}, ""},
      {"new level", [](LevelRecord& l) { l = NewLevel(1); }, "Exit not found"},
      {"two Tobbins", [](LevelRecord& l) { l.at(6, 6) = Element::Tobbin; }, "Tobbin must be 1"},
      {"no Tobbin", [](LevelRecord& l) { l.at(5, 5) = Element::Sand; }, "Tobbin must be 1"},
      {"no exit and two Tobbins",
       [](LevelRecord& l) { l.at(20, 10) = Element::Tobbin; }, "Exit not found"},
      {"many exits", [](LevelRecord& l) { l.at(1, 1) = l.at(38, 18) = Element::Exit; }, ""},
      {"top row", [](LevelRecord& l) { l.at(12, 0) = Element::Sand; }, "Position 12 0"},
      {"top before bottom",
       [](LevelRecord& l) { l.at(3, 19) = l.at(12, 0) = Element::Sand; }, "Position 12 0"},
      {"bottom row", [](LevelRecord& l) { l.at(3, 19) = Element::Exit; }, "Position 3 19"},
      {"right column", [](LevelRecord& l) { l.at(39, 5) = Element::Wall; }, "Position 39 5"},
      {"rows in order",
       [](LevelRecord& l) { l.at(0, 5) = l.at(39, 4) = Element::Wall; }, "Position 39 4"},
      {"left before right in a row",
       [](LevelRecord& l) { l.at(0, 4) = l.at(39, 4) = Element::Wall; }, "Position 0 4"},
      {"border Tobbin is not counted",
       [](LevelRecord& l) { l.at(0, 0) = Element::Tobbin; }, "Position 0 0"},
  };
  for (const Case& c : cases) {
    LevelRecord level = Playable();
    c.edit(level);
    // The level was made as number 1 but is checked as 14: the caption must take the number passed
    // in.
    const std::optional<Message> failure = VerifyLevel(level, 14);
    if (std::string(c.message).empty()) {
      // The streamed text is evaluated only when the expectation fails, so failure is not
      // dereferenced while empty.
      EXPECT_FALSE(failure) << c.name << ": " << failure->text;
      continue;
    }
    ASSERT_TRUE(failure) << c.name;
    EXPECT_EQ(*failure, (Message{c.message, "Error level14", MessageIcon::Error, MessageButtons::Ok}))
        << c.name;
  }
}

TEST(Verification, CommandsShowOneMessage) {
  LevelDocument document;
  MakeAllPlayable(document);
  const Message allGood{"Errors not found!", "Ok!", MessageIcon::Information, MessageButtons::Ok};

  ScriptedDialogs dialogs;
  VerificationAllLevelsCommand(document, dialogs);
  EXPECT_EQ(dialogs.shown, std::vector<Message>{allGood});

  // Levels 3 and 9 broken: only level 3 is reported.
  for (int n : {9, 3}) {
    document.SwitchToLevel(n);
    document.InsertElement({3, 3}, Element::Sand);
  }
  dialogs.shown.clear();
  VerificationAllLevelsCommand(document, dialogs);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Tobbin must be 1");
  EXPECT_EQ(dialogs.shown[0].caption, "Error level3");

  // Levels 3 and 9 are still broken here; the single-level command must look only at level 5.
  document.SwitchToLevel(5);
  dialogs.shown.clear();
  VerificationLevelCommand(document, dialogs);
  EXPECT_EQ(dialogs.shown, std::vector<Message>{allGood});
  dialogs.shown.clear();
  EXPECT_TRUE(CheckCurrentLevel(document, dialogs));  // the callers' check shows nothing on a pass
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace quarrion::editor
