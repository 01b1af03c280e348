// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/user_data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old, had_ = true;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(UserDataFolder, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/u", "/data/quarrion"},
      {nullptr, "/home/u", "/home/u/.local/share/quarrion"},
      {"relative/path", "/home/u", "/home/u/.local/share/quarrion"},  // not absolute: ignored
      {"", "/home/u", "/home/u/.local/share/quarrion"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(UserDataFolder(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    EXPECT_EQ(UserLevelsFolder(), c.expected[0] ? fs::path(c.expected) / "levels" : fs::path());
  }
}

TEST(UserDataFolder, WritableGameFolderKeepsTheFiles) {
  const fs::path game = fs::path(QUARRION_TEST_SCRATCH) / "user-data-game";
  fs::remove_all(game);
  fs::create_directories(game);
  ScopedEnv xdg("XDG_DATA_HOME", (game / "xdg").c_str());
  EXPECT_TRUE(FolderIsWritable(game));
  EXPECT_EQ(WritableDataFolder(game), game);
  EXPECT_FALSE(fs::exists(game / "xdg")) << "the user folder is made only when it is needed";
  EXPECT_EQ(std::distance(fs::directory_iterator(game), fs::directory_iterator()), 0)
      << "the write probe leaves nothing behind";
}

TEST(UserDataFolder, UnwritableGameFolderSendsFilesToTheUserFolder) {
  const fs::path scratch = fs::path(QUARRION_TEST_SCRATCH) / "user-data-missing";
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  // A game folder that cannot hold files whoever runs the test (root ignores permission bits):
  // a path below a regular file.
  std::ofstream(scratch / "file") << "x";
  const fs::path game = scratch / "file" / "game";
  ScopedEnv xdg("XDG_DATA_HOME", (scratch / "xdg").c_str());
  EXPECT_FALSE(FolderIsWritable(game));
  EXPECT_EQ(WritableDataFolder(game), scratch / "xdg" / "quarrion");
  EXPECT_TRUE(fs::is_directory(scratch / "xdg" / "quarrion")) << "created on first use";

  // When the user folder cannot be made either, the game folder stays, so the save reports it.
  ScopedEnv badXdg("XDG_DATA_HOME", (scratch / "file" / "xdg").c_str());
  EXPECT_EQ(WritableDataFolder(game), game);
}

}  // namespace
}  // namespace quarrion
