// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "run_tool.h"

namespace quarrion::quarrlvl {
namespace {

namespace fs = std::filesystem;
using test::RunTool;

// Runs the encode, decode and info subcommands in-process on real files and compares exit code,
// standard output and error text with what is expected. Each fixture test works in a scratch
// folder named after itself, which SetUp empties first. Input files are written either as raw
// bytes or through the level library, then handed to the tool by path. The last test needs no
// files and so does without the fixture.
class QuarrlvlFiles : public testing::Test {
 protected:
  // The folder is cleared before the test and not after it, so the files of a failed test stay
  // there to be looked at. ToolFiles builds its folder names the same way, so a test name used in
  // both fixtures would make them share one folder.
  void SetUp() override {
    dir_ = fs::path(QUARRION_TEST_SCRATCH) /
           ("quarrlvl-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(QuarrlvlFiles, EncodeThenDecodeGivesPrintableTextBack) {
  // A fixed seed with plain remainders gives the same texts with every standard library, which the
  // distribution classes would not promise.
  std::mt19937 random(1234);
  for (int round = 0; round < 50; ++round) {
    std::string text;
    const int lines = static_cast<int>(random() % 30);
    for (int l = 0; l < lines; ++l) {
      const int length = static_cast<int>(random() % 120);
      // 0x20 plus 0 to 94 covers 0x20 to 0x7E, the printable ASCII characters.
      for (int i = 0; i < length; ++i) text.push_back(static_cast<char>(0x20 + random() % 95));
      text += '\n';
    }
    const std::string stored = Path("round.bin");
    ASSERT_EQ(RunTool({"encode", "-", stored}, text).code, 0);
    const auto decoded = RunTool({"decode", stored});
    ASSERT_EQ(decoded.code, 0) << decoded.err;
    // An empty text is stored as one empty line.
    EXPECT_EQ(decoded.out, text.empty() ? "\n" : text) << "round " << round;
  }
}

TEST_F(QuarrlvlFiles, EncodeReadsEveryKindOfLineEndAndWritesTheStoredForm) {
  // Binary mode keeps the line ends as written: one CR LF, one lone CR, and a last line with no
  // end at all. The temporary stream closes at the end of the statement, so the file is complete
  // before the tool reads it.
  std::ofstream(Path("plain.txt"), std::ios::binary) << "AB\r\nC\rD";
  ASSERT_EQ(RunTool({"encode", Path("plain.txt"), Path("out.lvl")}).code, 0);
  LineList lines = *LoadLineList(Path("out.lvl"));
  // The stored form packs the whole text into one line; the three lines come back through
  // DecodeLines.
  ASSERT_EQ(lines.size(), 1u);
  DecodeLines(lines);
  EXPECT_EQ(lines, (LineList{"AB", "C", "D"}));
}

TEST_F(QuarrlvlFiles, InfoDescribesASetLevelByLevel) {
  LevelSet set = NewLevelSet();
  LevelRecord& first = set.levels[0];
  first.time = 120;
  first.at(3, 3) = Element::Exit;
  first.at(4, 4) = Element::Tobbin;
  first.at(5, 5) = Element::Diamond;
  first.at(6, 5) = Element::Diamond;
  // The two heaps are what the report counts as creatures 2; the heap of diamond does not add to
  // diamonds, which stays at 2.
  first.at(7, 5) = Element::HeapOfDiamond;
  first.at(8, 5) = Element::HeapOfHole;
  first.at(9, 5) = Element::Lava;
  first.at(10, 5) = Element::MagicWall;
  LineList lines = WriteLevelSet(set);
  // 20 levels of 22 lines make 440; this line past them is the 441st.
  lines.push_back(std::string(5, static_cast<char>(135)));  // one demo line
  ASSERT_FALSE(SaveEncoded(Path("s.lvl"), lines));

  const auto info = RunTool({"info", Path("s.lvl")});
  ASSERT_EQ(info.code, 0) << info.err;
  std::istringstream out(info.out);
  std::string line;
  std::getline(out, line);
  EXPECT_EQ(line, Path("s.lvl") + ": level set, 441 lines, 1 demo lines");
  std::getline(out, line);
  EXPECT_EQ(line, "description: \"This levels...                \"");
  std::getline(out, line);
  EXPECT_EQ(line, "author: \"Created this levels by ...    \"");
  std::getline(out, line);
  EXPECT_EQ(line,
            "level 1: name \"NONAME1             \" time 120 cost 1 costadd 1 required 1 diamonds 2 "
            "creatures 2 lava 1 magicwalls 1 exits 1 check ok");
  std::getline(out, line);
  EXPECT_EQ(line,
            "level 2: name \"NONAME2\" time 20 cost 1 costadd 1 required 1 diamonds 0 creatures 0 "
            "lava 0 magicwalls 0 exits 0 check \"Exit not found\"");
}

TEST_F(QuarrlvlFiles, InfoOnASingleLevel) {
  // The record is made as number 3 and keeps the name NONAME3, yet info lists it as level 1, its
  // place in the file.
  ASSERT_FALSE(SaveSingleLevelFile(Path("one.lv1"), NewLevel(3)));
  const auto info = RunTool({"info", Path("one.lv1")});
  ASSERT_EQ(info.code, 0) << info.err;
  EXPECT_EQ(info.out.substr(0, info.out.find('\n')), Path("one.lv1") + ": single level, 22 lines");
  EXPECT_NE(info.out.find("level 1: name \"NONAME3\" time 20"), std::string::npos);
}

TEST_F(QuarrlvlFiles, BadUsageAndBadFilesExitTwoWithOneLineNamingTheFile) {
  // Creates a file of zero bytes, which the tool's message still counts as 1 line.
  std::ofstream(Path("empty.lvl"));
  LineList bad = WriteLevelBlock(NewLevel(1));
  bad[1] = "TIME=0x0 COST=01 COSTADD=01 JUVCVOT=01 ";
  ASSERT_FALSE(SaveEncoded(Path("bad.lv1"), bad));

  struct Case {
    Arguments args;
    std::string errPart;
  };
  const Case cases[] = {
      {{}, "usage"},
      {{"frobnicate"}, "unknown subcommand"},
      {{"--bogus"}, "usage: quarrlvl SUBCOMMAND"},
      {{"decode"}, "usage"},
      {{"decode", Path("missing")}, Path("missing") + ": file not found"},
      {{"decode", dir_.string()}, dir_.string() + ": is a folder"},
      {{"encode", Path("missing"), Path("x")}, Path("missing") + ": file not found"},
      {{"encode", "-", (dir_ / "no" / "x").string()}, (dir_ / "no" / "x").string()},
      {{"info", Path("empty.lvl")}, Path("empty.lvl") + ": not a level file (1 lines"},
      {{"info", Path("bad.lv1")}, Path("bad.lv1") + ", line 2, field TIME"},
  };
  for (const Case& c : cases) {
    const auto run = RunTool(c.args);
    EXPECT_EQ(run.code, kExitUsage) << c.errPart;
    EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
  }
}

TEST(QuarrlvlOptions, HelpListsTheSubcommandsAndVersionNamesTheToolOnStdout) {
  const auto help = RunTool({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.err.empty()) << help.err;
  // The space after the name makes sure that the whole subcommand word is matched.
  for (const char* sub : {"decode", "encode", "info", "simulate", "verify"}) {
    EXPECT_NE(help.out.find(std::string("quarrlvl ") + sub + " "), std::string::npos) << sub;
  }
  const auto version = RunTool({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("quarrlvl ") + QUARRION_VERSION + "\n");
}

}  // namespace
}  // namespace quarrion::quarrlvl
