// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "editor/document/level_document.h"
#include "editor/document/level_fields.h"

namespace quarrion::editor {
namespace {

TEST(LevelFields, TypedNumbersAreClampedToTheirRange) {
  struct Case {
    NumberField field;
    const char* text;
    int value;
  };
  // The ranges are 20 to 250 for time, 1 to 99 for required, 1 to 25 for cost and 1 to 30 for the
  // bonus. Text without a leading number gives the lower bound, digits before other characters
  // count ("1x" is 1), and a number too long for an integer gives the upper bound instead of
  // wrapping.
  const Case cases[] = {
      {NumberField::Time, "23", 23},   {NumberField::Time, "300", 250},
      {NumberField::Time, "0", 20},    {NumberField::Time, "abc", 20},
      {NumberField::Time, "", 20},     {NumberField::Time, "-40", 20},
      {NumberField::Time, "99999999999999999999999", 250},
      {NumberField::Required, "99", 99}, {NumberField::Required, "100", 99},
      {NumberField::Cost, "26", 25},   {NumberField::Cost, "1x", 1},
      {NumberField::CostBonus, "30", 30}, {NumberField::CostBonus, "+31", 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldValueFromText(c.field, c.text), c.value) << c.text;
  }
  EXPECT_EQ(ClampToField(NumberField::Required, 0), 1);
}

TEST(LevelFields, TextFieldsKeepOnlyStorableCharactersUpToTheirLength) {
  struct Case {
    const char* typed;
    std::size_t maxLength;
    const char* kept;
  };
  // Filtering works on bytes: both bytes of the accented letter and all three of the currency sign
  // are dropped, while the space between them stays. Control characters vanish without a space in
  // their place, and printable ASCII is kept.
  const Case cases[] = {
      {"Deep Cave 1", 20, "Deep Cave 1"},
      {"Caf\xC3\xA9 \xE2\x82\xAC!", 20, "Caf !"},  // UTF-8 letters cannot be stored
      {"tab\there\nnew\x7F" "line", 20, "tabherenewline"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20, "ABCDEFGHIJKLMNOPQRST"},
      {"~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./", 40, "~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./"},
  };
  for (const Case& c : cases) EXPECT_EQ(StorableText(c.typed, c.maxLength), c.kept) << c.typed;

  LevelDocument document;
  // The setters apply the same filter with a limit of 30, so 40 letters lose their last 10.
  document.SetDescription(std::string(40, 'd'));
  document.SetAuthor("Jos\xC3\xA9");
  EXPECT_EQ(document.description(), std::string(30, 'd'));
  EXPECT_EQ(document.author(), "Jos");
}

TEST(LevelFields, FieldsReachTheLevelOnlyWhenStored) {
  LevelDocument document;
  document.SwitchToLevel(3);
  document.SetNameField("THIRD");
  document.SetNumberFieldText(NumberField::Time, "300");
  EXPECT_EQ(document.level(3).name, "NONAME3");  // still only in the field

  document.SwitchToLevel(3);  // the current level's button: nothing is stored
  EXPECT_EQ(document.level(3).name, "NONAME3");

  document.SwitchToLevel(4);
  EXPECT_EQ(document.fields().name, "NONAME4");
  EXPECT_EQ(document.level(3).name, "THIRD");
  EXPECT_EQ(document.level(3).time, 250);

  document.SwitchToLevel(3);
  // These fields were refilled from the stored level. The typed 300 was clamped to 250, and the
  // other numbers are still those of a new level.
  EXPECT_EQ(document.fields(), (LevelFields{"THIRD", 1, 1, 1, 250}));
}

TEST(LevelFields, ResetShowsLevelOneAndKeepsSetTextsUndoAndClipboard) {
  LevelDocument document;
  document.SetDescription("mine");
  document.SwitchToLevel(7);
  document.SelectElement(Element::Lava);
  // PlaceElement takes its snapshot before it changes the cell. After the second call the snapshot
  // has the exit at (6, 6) but still sand at (7, 7), which is what Undo brings back at the end.
  document.PlaceElement({6, 6}, Element::Exit);
  document.PlaceElement({7, 7}, Element::Wall);  // the snapshot holds the exit
  document.CopyAllLevel();

  document.Reset();
  EXPECT_EQ(document.currentLevel(), 1);
  EXPECT_EQ(document.selectedElement(), Element::Hole);
  EXPECT_EQ(document.fields(), FieldsOf(NewLevel(1)));
  EXPECT_EQ(document.Caption(), "Editor for Quarrion - Untitled");
  EXPECT_FALSE(document.saveEnabled());
  EXPECT_EQ(document.description(), "mine");
  // The clipboard stores cells column by column, so (x, y) is at x * kCaveHeight + y.
  EXPECT_EQ(document.clipboard().cells[6 * kCaveHeight + 6], Element::Exit);
  for (int n = 1; n <= kLevelsPerSet; ++n) EXPECT_EQ(document.level(n), NewLevel(n));

  document.Undo();  // the previous document's cells under the new names
  EXPECT_EQ(document.level(7).name, "NONAME7");
  EXPECT_EQ(document.level(7).at(6, 6), Element::Exit);
  EXPECT_EQ(document.level(7).at(7, 7), Element::Sand);
}

}  // namespace
}  // namespace quarrion::editor
