// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/decimal_number.h"
#include "common/level_check.h"
#include "common/level_columns.h"
#include "common/level_file.h"

namespace quarrion {
namespace {

// A new document whose levels have an exit and a Tobbin, so that they would pass the checks.
LevelSet PlayableNewSet() {
  LevelSet set = NewLevelSet();
  for (LevelRecord& level : set.levels) {
    level.at(5, 5) = Element::Exit;
    level.at(10, 10) = Element::Tobbin;
  }
  return set;
}

// The header is laid out by columns: the name part up to 38, description 39 to 68, author 69 to
// 98, and one closing blank. Here 13 + 26, 14 + 16 and 26 + 5 characters make the 100.
TEST(LevelSetWriter, HeaderOfANewDocument) {
  const LineList lines = WriteLevelSet(PlayableNewSet());
  ASSERT_EQ(lines.size(), 440u);
  const std::string expected = "LEVEL NONAME1" + std::string(26, ' ') + "This levels..." +
                               std::string(16, ' ') + "Created this levels by ..." +
                               std::string(5, ' ');
  EXPECT_EQ(lines[0], expected);
  EXPECT_EQ(lines[0].size(), 100u);
  // Level n starts at index 22 * (n - 1), and after the first level its name line carries no
  // padding or further fields.
  EXPECT_EQ(lines[22], "LEVEL NONAME2");
  EXPECT_EQ(lines[22 * 19], "LEVEL NONAME20");
}

// With both texts full there is no blank between them, so a reader must cut at columns 39 and 69
// and cannot look for gaps.
TEST(LevelSetWriter, DescriptionAndAuthorOfThirtyCharactersTouch) {
  LevelSet set = PlayableNewSet();
  set.description = std::string(30, 'd');
  set.author = std::string(30, 'a');
  const std::string header = WriteLevelSet(set)[0];
  EXPECT_EQ(header.size(), 100u);
  EXPECT_EQ(header.substr(39, 30), set.description);
  EXPECT_EQ(header.substr(69, 30), set.author);
  EXPECT_EQ(header[99], ' ');

  LevelSet back;
  ASSERT_FALSE(ReadLevelSet(WriteLevelSet(set), back, "t.lvl"));
  EXPECT_EQ(back.description, set.description);
  EXPECT_EQ(back.author, set.author);
}

// A block is the name line, the number line and twenty rows, so row y of the cave stands at index
// y + 2.
TEST(LevelBlockWriter, NewSingleLevel) {
  const LineList lines = WriteLevelBlock(NewLevel(1));
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], "LEVEL NONAME1");
  EXPECT_EQ(lines[1], "TIME=020 COST=01 COSTADD=01 JUVCVOT=01 ");
  EXPECT_EQ(lines[1].size(), 39u);
  EXPECT_EQ(lines[2], std::string(40, '#'));
  EXPECT_EQ(lines[21], std::string(40, '#'));
  for (int row = 3; row <= 20; ++row) EXPECT_EQ(lines[row], "#" + std::string(38, '.') + "#");
}

// TIME is filled to three digits and the other numbers to two: the same 25 becomes 025 for TIME
// and 25 for COST.
TEST(LevelBlockWriter, ZeroFillsNumbersAndWritesEveryLetter) {
  struct Case {
    int time, cost, costBonus, required;
    const char* line;
  };
  const Case cases[] = {
      {250, 7, 30, 99, "TIME=250 COST=07 COSTADD=30 JUVCVOT=99 "},
      {25, 25, 1, 5, "TIME=025 COST=25 COSTADD=01 JUVCVOT=05 "},
      {120, 5, 10, 12, "TIME=120 COST=05 COSTADD=10 JUVCVOT=12 "},
  };
  for (const Case& c : cases) {
    LevelRecord level = NewLevel(1);
    level.time = c.time;
    level.cost = c.cost;
    level.costBonus = c.costBonus;
    level.required = c.required;
    EXPECT_EQ(WriteLevelBlock(level)[1], c.line);
  }

  LevelRecord level = NewLevel(1);
  // Codes 0 to 11 go into columns 1 to 12 of row 1, just inside the border, so the expected row
  // lists the whole letter table in code order, with a blank for code 0.
  for (int code = 0; code < kElementCount; ++code) level.at(code + 1, 1) = static_cast<Element>(code);
  EXPECT_EQ(WriteLevelBlock(level)[3], "# .#o*+FBGOE0" + std::string(26, '.') + "#");
}

// Level 1 shares its line with the description and author, so its name is read back as the full 20
// columns, 7 characters and 13 blanks. The other names end their lines and return unchanged.
TEST(LevelSetReader, RoundTripKeepsLevelsAndPadsLevelOnesName) {
  LevelSet set = PlayableNewSet();
  set.levels[3].time = 250;
  set.levels[3].at(7, 8) = Element::Lava;
  set.levels[19].name = "Last one";

  LevelSet back;
  ASSERT_FALSE(ReadLevelSet(WriteLevelSet(set), back, "t.lvl"));
  EXPECT_EQ(back.levels[0].name, "NONAME1" + std::string(13, ' '));
  // Starts at 1 because the padded name makes level 1 unequal as a whole; its cells are compared
  // on their own below.
  for (int n = 1; n < kLevelsPerSet; ++n) EXPECT_EQ(back.levels[n], set.levels[n]) << n + 1;
  EXPECT_EQ(back.levels[0].cells, set.levels[0].cells);
  EXPECT_EQ(back.description, "This levels..." + std::string(16, ' '));
  EXPECT_EQ(back.author, "Created this levels by ...    ");

  // Saving level 1 of the loaded set as a single level gives a 26-character name line.
  EXPECT_EQ(WriteLevelBlock(back.levels[0])[0].size(), 26u);
}

// Odd text is bent to fit rather than refused: names are cut to 20 characters, unknown letters and
// missing columns become holes, and columns past the fortieth are ignored.
TEST(LevelBlockReader, ReadsForgivingShapesAsTheEditorDoes) {
  LineList lines = WriteLevelBlock(NewLevel(1));
  lines[0] = "LEVEL " + std::string("A name longer than twenty");
  lines[3] = "#x";           // a letter outside the table, then a short row
  lines[4] = "#" + std::string(38, '*') + "#" + "trailing";  // characters after column 40
  LevelRecord level;
  ASSERT_FALSE(ReadLevelBlock(lines, 0, level, "t.lv1"));
  EXPECT_EQ(level.name, "A name longer than t");
  EXPECT_EQ(level.at(0, 1), Element::Granite);
  EXPECT_EQ(level.at(1, 1), Element::Hole);
  for (int x = 2; x < kCaveWidth; ++x) EXPECT_EQ(level.at(x, 1), Element::Hole) << x;
  EXPECT_EQ(level.at(38, 2), Element::Stone);
  EXPECT_EQ(level.at(39, 2), Element::Granite);

  lines[0] = "LEVEL";  // shorter than 7 characters
  ASSERT_FALSE(ReadLevelBlock(lines, 0, level, "t.lv1"));
  // The record still held the name from the read above, so this shows that a short name line
  // clears it.
  EXPECT_EQ(level.name, "");
}

// Fields are read in order and reading stops at the first bad one, with everything before it
// already stored. After an error the record is a mix of new and old values and must not be used as
// a loaded level.
TEST(LevelBlockReader, NumberThatIsNotDecimalStopsAtItsFieldAndNamesIt) {
  struct Case {
    std::string parameterLine;
    const char* field;
    int timeKept;  // the fields before the bad one are read
  };
  const Case cases[] = {
      {"TIME=1x0 COST=01 COSTADD=01 JUVCVOT=01 ", "field TIME", 20},
      {"TIME=100 COST=ab COSTADD=01 JUVCVOT=01 ", "field COST", 100},
      {"TIME=100 COST=01 COSTADD=1- JUVCVOT=01 ", "field COSTADD", 100},
      {"TIME=100 COST=01 COSTADD=01 JUVCVOT= 1 ", "field JUVCVOT", 100},
      {"TIME=100 COST=01 COSTADD=01", "field JUVCVOT", 100},  // the field lies past the line's end
      {"", "field TIME", 20},
  };
  for (const Case& c : cases) {
    LineList lines = WriteLevelBlock(NewLevel(1));
    lines[1] = c.parameterLine;
    LevelRecord level;
    // A name that differs from the block's, so the check below proves the name line was taken
    // before the number failed.
    level.name = "old";
    const std::optional<Error> error = ReadLevelBlock(lines, 0, level, "bad.lv1");
    ASSERT_TRUE(error) << c.parameterLine;
    EXPECT_NE(error->message.find("bad.lv1, line 2, " + std::string(c.field)), std::string::npos)
        << error->message;
    EXPECT_EQ(level.name, "NONAME1");
    EXPECT_EQ(level.time, c.timeKept);
  }
}

// A number needs at least one digit, and blanks are refused on either side. Too many digits are no
// error: the value is held at plus or minus kDecimalLimit.
TEST(DecimalNumber, AnOptionalSignThenDigitsAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {
      {"120", 120},      {"007", 7},           {"-5", -5},       {"-05", -5},
      {"+7", 7},         {"-0", 0},            {"-", std::nullopt}, {"+", std::nullopt},
      {"", std::nullopt}, {"--5", std::nullopt}, {"+-5", std::nullopt}, {"5-", std::nullopt},
      {" 5", std::nullopt}, {"5 ", std::nullopt}, {"1x0", std::nullopt}, {"\xB5", std::nullopt},
      {"99999999999999999999", kDecimalLimit}, {"-99999999999999999999", -kDecimalLimit},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << c.text;
}

// Readers check no ranges: a signed number is read as it stands, and written back behind its
// sign, so that it reads again as the same number.
TEST(LevelBlockReader, SignedNumbersReadAsTheirValuesAndWriteBackTheSame) {
  struct Case {
    const char* parameterLine;
    int time, cost, costBonus, required;
    const char* written;
  };
  // The sign uses up a column of the fixed width, so -5 is written -05 in TIME but -5 in COST. A
  // plus is dropped on writing and its column filled with a zero: +7 becomes 07.
  const Case cases[] = {
      {"TIME=-05 COST=-5 COSTADD=+7 JUVCVOT=-1 ", -5, -5, 7, -1,
       "TIME=-05 COST=-5 COSTADD=07 JUVCVOT=-1 "},
      {"TIME=-99 COST=+1 COSTADD=-0 JUVCVOT=+9 ", -99, 1, 0, 9,
       "TIME=-99 COST=01 COSTADD=00 JUVCVOT=09 "},
      {"TIME=+20 COST=-9 COSTADD=-9 JUVCVOT=-9 ", 20, -9, -9, -9,
       "TIME=020 COST=-9 COSTADD=-9 JUVCVOT=-9 "},
  };
  for (const Case& c : cases) {
    LineList lines = WriteLevelBlock(NewLevel(1));
    lines[1] = c.parameterLine;
    LevelRecord level;
    ASSERT_FALSE(ReadLevelBlock(lines, 0, level, "signed.lv1")) << c.parameterLine;
    EXPECT_EQ(std::vector({level.time, level.cost, level.costBonus, level.required}),
              std::vector({c.time, c.cost, c.costBonus, c.required}))
        << c.parameterLine;
    const LineList written = WriteLevelBlock(level);
    EXPECT_EQ(written[1], c.written);
    LevelRecord again;
    ASSERT_FALSE(ReadLevelBlock(written, 0, again, "signed.lv1"));
    EXPECT_EQ(again, level) << c.parameterLine;
  }
}

// 22 lines make a single level and 441 a set with demos, yet neither passes as a set; resize cuts
// lines or adds empty ones to reach each count.
TEST(LevelSetReader, RefusesAnythingButFourHundredFortyLines) {
  for (const std::size_t count : {0u, 22u, 439u, 441u, 460u}) {
    LineList lines = WriteLevelSet(PlayableNewSet());
    lines.resize(count, "");
    LevelSet set;
    EXPECT_TRUE(ReadLevelSet(lines, set, "t.lvl")) << count;
  }
}

TEST(LevelFileKind, ByLineCount) {
  EXPECT_EQ(KindOfLevelFile(LineList(22)), LevelFileKind::SingleLevel);
  EXPECT_EQ(KindOfLevelFile(LineList(440)), LevelFileKind::LevelSet);
  EXPECT_EQ(KindOfLevelFile(LineList(441)), LevelFileKind::LevelSetWithDemos);
  EXPECT_EQ(KindOfLevelFile(LineList(21)), LevelFileKind::Other);
}

// The border is checked first, row by row from the top and left before right, then the exit, then
// the number of Tobbins. A Tobbin count other than one fails, while two exits pass. Walls at 0 5
// and 39 4 therefore report 39 4, since row 4 comes before row 5.
TEST(CheckLevel, ReportsTheFirstBrokenRule) {
  struct Case {
    const char* what;
    void (*edit)(LevelRecord&);
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {"new level", [](LevelRecord&) {}, "Exit not found"},
      {"playable", [](LevelRecord& l) { l.at(3, 3) = Element::Exit; l.at(4, 4) = Element::Tobbin; },
       std::nullopt},
      {"two exits", [](LevelRecord& l) {
         l.at(3, 3) = Element::Exit; l.at(5, 3) = Element::Exit; l.at(4, 4) = Element::Tobbin; },
       std::nullopt},
      {"two Tobbins", [](LevelRecord& l) {
         l.at(3, 3) = Element::Exit; l.at(4, 4) = Element::Tobbin; l.at(5, 5) = Element::Tobbin; },
       "Tobbin must be 1"},
      {"no Tobbin", [](LevelRecord& l) { l.at(3, 3) = Element::Exit; }, "Tobbin must be 1"},
      {"no exit, two Tobbins", [](LevelRecord& l) {
         l.at(4, 4) = Element::Tobbin; l.at(5, 5) = Element::Tobbin; }, "Exit not found"},
      {"top and bottom", [](LevelRecord& l) {
         l.at(12, 0) = Element::Sand; l.at(3, 19) = Element::Sand; }, "Position 12 0"},
      {"bottom", [](LevelRecord& l) { l.at(3, 19) = Element::Exit; }, "Position 3 19"},
      {"right column", [](LevelRecord& l) { l.at(39, 5) = Element::Wall; }, "Position 39 5"},
      {"rows in order", [](LevelRecord& l) {
         l.at(0, 5) = Element::Wall; l.at(39, 4) = Element::Wall; }, "Position 39 4"},
      {"left before right", [](LevelRecord& l) {
         l.at(0, 4) = Element::Wall; l.at(39, 4) = Element::Wall; }, "Position 0 4"},
  };
  for (const Case& c : cases) {
    LevelRecord level = NewLevel(1);
    c.edit(level);
    EXPECT_EQ(CheckLevel(level), c.message) << c.what;
  }
}

}  // namespace
}  // namespace quarrion
