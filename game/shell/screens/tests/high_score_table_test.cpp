// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/high_score_table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/atomic_file.h"
#include "common/scramble_codec.h"
#include "scratch_folder.h"

namespace quarrion::shell::test {
namespace {

namespace fs = std::filesystem;

// Builds one entry as the file holds it: a star, the name filled on the left to 15 characters, '#'
// and the score. The name must have at most 15 characters, because the subtraction is unsigned.
std::string Entry(const std::string& name, const std::string& score) {
  return "*" + std::string(15 - name.size(), ' ') + name + "#" + score;
}

// Joins entries whose scores fall by one, so they are already in rank order: Entries(10) runs from
// p0 with 100 to p9 with 91.
std::string Entries(int count, int firstScore = 100) {
  std::string line;
  for (int i = 0; i < count; ++i) line += Entry("p" + std::to_string(i), std::to_string(firstScore - i));
  return line;
}

// A failed ASSERT leaves only this helper, not the test that called it.
void StoreLine(const fs::path& file, const std::string& line) {
  ASSERT_FALSE(SaveEncoded(file, {line}));
}

// Returns an empty string unless the file decodes to exactly one line, so a comparison in the
// caller fails too.
std::string StoredLine(const fs::path& file) {
  Expected<LineList> lines = LoadDecoded(file);
  EXPECT_TRUE(lines.ok());
  return lines.ok() && lines->size() == 1 ? lines->front() : "";
}

const std::string kDefaultEntry = "*           Plim#1000";

TEST(HighScoreFile, TheDefaultTableIsTenPlimsWith1000) {
  const fs::path file = ScratchFolder() / "scores.scs";
  ASSERT_EQ(HighScoreTable::Read(file), HighScoreTable());  // no file yet
  ASSERT_FALSE(HighScoreTable().Write(file));
  std::string expected;
  for (int i = 0; i < 10; ++i) expected += kDefaultEntry;
  EXPECT_EQ(StoredLine(file), expected);
  EXPECT_EQ(expected.size(), 210u);
}

// Each damaged file must read as the whole default table, with no entry rescued from it, and
// writing that table must give a full line again.
TEST(HighScoreFile, DamagedFilesGiveTheDefaultTableAndTheNextWriteIsComplete) {
  const fs::path dir = ScratchFolder();
  struct Case {
    const char* name;
    std::string rawBytes;  // written as they are, not encoded
  };
  LineList nine = {Entries(9)};
  // Encodes the list in place; the bytes are then written raw, so the reader decodes a well-formed
  // line with too few entries.
  EncodeLines(nine);
  LineList noStar = {Entries(10).substr(1)};
  EncodeLines(noStar);
  const Case cases[] = {
      {"empty", ""},
      {"nine entries", nine.front()},
      {"first star missing", noStar.front()},
      {"garbage", std::string("\x01\x02\xff\xfe\r\n\x80", 7)},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / (std::string(c.name) + ".scs");
    ASSERT_FALSE(SaveFileAtomically(file, c.rawBytes));
    const HighScoreTable table = HighScoreTable::Read(file);
    EXPECT_EQ(table, HighScoreTable()) << c.name;
    ASSERT_FALSE(table.Write(file));
    // Ten entries of 1 + 15 + 1 + 4 = 21 characters.
    EXPECT_EQ(StoredLine(file).size(), 210u) << c.name;
  }
  EXPECT_EQ(HighScoreTable::Read(dir), HighScoreTable());  // a folder, not a file
}

TEST(HighScoreFile, ALongerLineYieldsItsLastTenEntriesAndFurtherLinesAreIgnored) {
  const fs::path file = ScratchFolder() / "scores.scs";
  // Twelve entries run from p0 with 100 to p11 with 89, so the last ten start at p2 with 98. The
  // second line has higher scores, which would show if it were read.
  ASSERT_FALSE(SaveEncoded(file, {"junk" + Entries(12), Entries(10, 5000)}));
  const HighScoreTable table = HighScoreTable::Read(file);
  EXPECT_EQ(table.entry(1), (HighScoreEntry{"             p2", "98"}));
  EXPECT_EQ(table.entry(10), (HighScoreEntry{"            p11", "89"}));
}

TEST(HighScoreFile, NamesAreRightAlignedAndLongFieldsKeepTheirFirstFifteenCharacters) {
  const fs::path file = ScratchFolder() / "scores.scs";
  // Two odd entries and eight default ones make the ten that a table needs. The short name is
  // filled up to 15 characters, while the long name and the long score are cut to 15.
  std::string line = "*Tob#7*" + std::string(20, 'n') + "#1234567890123456789";
  for (int i = 0; i < 8; ++i) line += kDefaultEntry;
  StoreLine(file, line);
  const HighScoreTable table = HighScoreTable::Read(file);
  EXPECT_EQ(table.entry(1), (HighScoreEntry{"            Tob", "7"}));
  EXPECT_EQ(table.entry(2), (HighScoreEntry{std::string(15, 'n'), "123456789012345"}));
}

TEST(HighScoreFile, AScoreThatIsNotADecimalIntegerRanksAsZeroAndIsWrittenBackAsItWas) {
  const fs::path file = ScratchFolder() / "scores.scs";
  std::string line;
  for (const char* score : {"900", "12ab", "", "-5"}) line += Entry("odd", score);
  for (int i = 0; i < 6; ++i) line += Entry("low", "-10");
  StoreLine(file, line);
  HighScoreTable table = HighScoreTable::Read(file);
  EXPECT_EQ(table.Rank(1), 2);  // 1 beats "12ab" (0)
  EXPECT_EQ(table.Rank(0), 4);  // 0 does not beat "12ab" or "", but beats -5
  // -7 is below -5 but beats the first of the -10 entries, which is in fifth place.
  EXPECT_EQ(table.Rank(-7), 5);
  // Store uses the place it is given and does not rank the score again: 3 would rank second here,
  // but it goes in fourth and moves -5 down to fifth.
  table.Store(4, "new", 3);
  ASSERT_FALSE(table.Write(file));
  const std::string front =
      Entry("odd", "900") + Entry("odd", "12ab") + Entry("odd", "") + Entry("new", "3");
  EXPECT_EQ(StoredLine(file).substr(0, front.size()), front);
  EXPECT_EQ(HighScoreTable::Read(file).entry(5), (HighScoreEntry{"            odd", "-5"}));
}

// An equal score keeps its place above a new one, so 97 ranks fifth, below the 97 in fourth. Rank
// 0 means that the score does not enter the table, as with 91 against a tenth entry of 91.
TEST(HighScoreRanking, ScoresRankBelowEqualOnesAndTheTenthIsDroppedOnStore) {
  struct Case {
    std::int32_t score;
    int rank;
  };
  HighScoreTable table = HighScoreTable::FromLine(Entries(10));  // 100, 99, ... 91
  for (const Case& c : {Case{1000, 1}, Case{100, 2}, Case{97, 5}, Case{96, 6}, Case{91, 0}, Case{92, 10}})
    EXPECT_EQ(table.Rank(c.score), c.rank) << c.score;

  HighScoreTable defaults;
  EXPECT_EQ(defaults.Rank(1000), 0);
  EXPECT_EQ(defaults.Rank(1001), 1);
  defaults.Store(1, "Ann", 1001);
  std::string expected = Entry("Ann", "1001");
  for (int i = 0; i < 9; ++i) expected += kDefaultEntry;
  EXPECT_EQ(defaults.ToLine(), expected);

  // Storing in tenth place moves nothing down; it only replaces p9.
  table.Store(10, "last", 92);
  EXPECT_EQ(table.entry(10), (HighScoreEntry{"           last", "92"}));
  EXPECT_EQ(table.entry(9), (HighScoreEntry{"             p8", "92"}));
  // Storing in fifth place moves p4 to sixth and p8 from ninth to tenth, which drops "last". The
  // name is cut after 15 characters, so it ends in a space.
  table.Store(5, "twenty letters long!", 97);
  EXPECT_EQ(table.entry(5), (HighScoreEntry{"twenty letters ", "97"}));
  EXPECT_EQ(table.entry(6), (HighScoreEntry{"             p4", "96"}));
  EXPECT_EQ(table.entry(10), (HighScoreEntry{"             p8", "92"}));
}

}  // namespace
}  // namespace quarrion::shell::test
