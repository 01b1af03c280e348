// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "common/atomic_file.h"
#include "common/level_file.h"
#include "common/scramble_codec.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// Checks level loading and saving against real files that are broken, missing or impossible to
// write. Each test gets its own folder, named after it and emptied beforehand, so that counting
// the folder's entries shows whether a save left a temporary behind. Nothing is removed
// afterwards, and Read dereferences its result unchecked, so it needs a file that exists. Loads
// return an Expected, while saves return an optional Error, so for a save a false value means
// success.
class Scratch : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(QUARRION_TEST_SCRATCH) /
           ("common-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const fs::path& path) { return *ReadWholeFile(path); }
  fs::path dir_;
};

// The edit comes before encoding, so the file still decodes and the fault lies in its plain lines.
std::string StoredSet(void (*edit)(LineList&)) {
  LineList lines = WriteLevelSet(NewLevelSet());
  edit(lines);
  EncodeLines(lines);
  return JoinLines(lines);
}

TEST_F(Scratch, BadLevelFilesGiveAClearErrorNamingTheFile) {
  std::string garbage;
  for (int i = 0; i < 20000; ++i) garbage.push_back(static_cast<char>((i * 7919) >> 3));
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty.lvl", "", "1 lines, 440 expected"},
      {"crlf.lvl", "\r\n", "1 lines, 440 expected"},
      {"garbage.lvl", garbage, "expected"},
      {"letters.lvl", StoredSet([](LineList& l) { l[23] = "TIME=abc COST=01 COSTADD=01 JUVCVOT=01 "; }),
       "line 24, field TIME"},
      {"rows3.lvl", StoredSet([](LineList& l) { for (std::size_t i = 2; i < 22; ++i) l[i] = "#.#"; }), ""},
      {"big.lvl", std::string(10u << 20, 'x'), "expected"},
  };
  for (const Case& c : cases) {
    const fs::path path = Write(c.name, c.bytes);
    Expected<LevelSet> set = LoadLevelSetFile(path);
    if (std::string(c.reason).empty()) {
      EXPECT_TRUE(set.ok()) << c.name;  // short rows read as holes
      continue;
    }
    ASSERT_FALSE(set.ok()) << c.name;
    EXPECT_NE(set.error().message.find(path.string()), std::string::npos) << set.error().message;
    EXPECT_NE(set.error().message.find(c.reason), std::string::npos) << set.error().message;
  }
}

TEST_F(Scratch, MissingFilesAndFoldersAreRefusedByName) {
  struct Case {
    fs::path path;
    const char* reason;
  };
  const Case cases[] = {{dir_ / "missing.lvl", "file not found"},
                        {dir_, "is a folder, not a file"}};
  for (const Case& c : cases) {
    Expected<LevelRecord> level = LoadSingleLevelFile(c.path);
    ASSERT_FALSE(level.ok());
    EXPECT_EQ(level.error().message, c.path.string() + ": " + c.reason);
  }
}

TEST_F(Scratch, SaveReplacesTheFileAndLeavesNoTemporary) {
  const fs::path path = Write("set.lvl", "old");
  ASSERT_FALSE(SaveLevelSetFile(path, NewLevelSet()));
  Expected<LevelSet> back = LoadLevelSetFile(path);
  ASSERT_TRUE(back.ok()) << back.error().message;
  // Level 6 is compared because level 1's name comes back padded with blanks.
  EXPECT_EQ(back->levels[5], NewLevelSet().levels[5]);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(Scratch, FailedSaveLeavesTheOldFileAsItWas) {
  const fs::path path = Write("keep.lv1", "the old file");

  // Into a folder that does not exist: nothing is written and the error names the file.
  const fs::path nowhere = dir_ / "no-such-folder" / "x.lv1";
  const std::optional<Error> missing = SaveSingleLevelFile(nowhere, NewLevel(1));
  ASSERT_TRUE(missing);
  // rfind from position 0 can match only at the start, so the message must begin with the path.
  EXPECT_EQ(missing->message.rfind(nowhere.string(), 0), 0u) << missing->message;

  // Over a folder: refused, the folder stays.
  ASSERT_TRUE(SaveFileAtomically(dir_, "x"));
  EXPECT_TRUE(fs::is_directory(dir_));

  // A write that fails part-way (the file-size limit stops it, as a full disk would).
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so the process may raise it again without privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<Error> partial = SaveFileAtomically(path, std::string(100000, 'n'));
  // Both are restored before the next ASSERT, which leaves the test when it fails and would pass
  // the limit on to later tests.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_TRUE(partial);
  EXPECT_NE(partial->message.find("cannot write"), std::string::npos) << partial->message;

  EXPECT_EQ(Read(path), "the old file");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace quarrion
