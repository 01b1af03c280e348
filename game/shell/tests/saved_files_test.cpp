// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "game/assets/music/music_tracks.h"
#include "game/shell/data_paths.h"
#include "game/shell/music_files.h"
#include "game/shell/tests/scratch_folder.h"

namespace quarrion::shell {
namespace {

namespace fs = std::filesystem;

using MusicFiles = ScratchFolder;
using DataPathsTest = ScratchFolder;

// The length is passed explicitly so zero bytes inside a track are kept; building the string from
// the pointer alone would stop at the first one.
std::string TrackBytes(const music::MusicTrack& track) {
  return std::string(reinterpret_cast<const char*>(track.bytes.data()), track.bytes.size());
}

TEST_F(MusicFiles, AreWrittenOverOldOnesAndDeletedAtClose) {
  // Only this track has an old file, three bytes long, so the loop below checks creating and
  // replacing in one go.
  WriteRaw("~2.mid", "old");
  // Success is an empty optional; a failure comes back as the Error itself.
  ASSERT_FALSE(WriteMusicFiles(dir_).has_value());
  for (const music::MusicTrack& track : music::MusicTracks()) {
    EXPECT_EQ(ReadRaw(dir_ / track.fileName), TrackBytes(track)) << track.fileName;
  }
  WriteRaw("keep.txt", "x");
  DeleteMusicFiles(dir_);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// The temporary file of a music file is created new: a link planted at its name (the process id
// makes it easy to guess) is never written through, and stays as it was.
TEST_F(MusicFiles, ALinkPlantedAtTheTemporaryNameIsLeftAloneAndItsTargetUnchanged) {
  const fs::path victim = WriteRaw("victim/precious.txt", "not the game's to write");
  // The writer runs in this same process, so the id matches: in process 4321 the link for ~m.mid
  // is named ~m.mid.tmp4321.
  const std::string pid = std::to_string(::getpid());
  for (const music::MusicTrack& track : music::MusicTracks()) {
    fs::create_symlink(victim, dir_ / (std::string(track.fileName) + ".tmp" + pid));
  }
  ASSERT_FALSE(WriteMusicFiles(dir_).has_value());
  EXPECT_EQ(ReadRaw(victim), "not the game's to write");
  for (const music::MusicTrack& track : music::MusicTracks()) {
    EXPECT_EQ(ReadRaw(dir_ / track.fileName), TrackBytes(track)) << track.fileName;
    const fs::path link = dir_ / (std::string(track.fileName) + ".tmp" + pid);
    EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(fs::read_symlink(link), victim);
  }
  // The victim folder, six music files and six links make 13 entries. The iterator does not
  // descend, so precious.txt is not counted, and a 14th entry would be a temporary file under
  // another name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1 + 6 + 6)
      << "no temporary file is left";
}

TEST_F(MusicFiles, AFileThatCannotBeWrittenIsNamedAndTheFolderOfThatNameSurvives) {
  // A file cannot take the name of an existing folder, so this write fails even for root, which
  // file modes would not stop.
  fs::create_directories(dir_ / "~1.mid");
  const std::optional<Error> error = WriteMusicFiles(dir_);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->message.find("~1.mid"), std::string::npos) << error->message;
  EXPECT_FALSE(fs::exists(dir_ / "~m.mid")) << "the files written before go again";
  EXPECT_FALSE(fs::exists(dir_ / "~0.mid"));
  // The folder is empty, so a plain std::filesystem::remove would delete it; the deletion has to
  // tell it from a music file.
  DeleteMusicFiles(dir_);
  EXPECT_TRUE(fs::is_directory(dir_ / "~1.mid"));

  WriteRaw("file", "a regular file, so nothing can be made below it");
  // With a regular file as the parent even the first track fails, so the message names ~m.mid and
  // not ~1.mid.
  const std::optional<Error> below = WriteMusicFiles(dir_ / "file");
  ASSERT_TRUE(below.has_value());
  EXPECT_NE(below->message.find("~m.mid"), std::string::npos) << below->message;
}

TEST_F(DataPathsTest, AWritableGameFolderHoldsEverything) {
  WriteRaw("user/setload.qrn", "a user copy that this run must not read");
  const DataPaths paths(dir_ / "game", dir_ / "user", true);
  EXPECT_EQ(paths.WritePath("setload.qrn"), dir_ / "game/setload.qrn");
  EXPECT_EQ(paths.ReadPath("setload.qrn"), dir_ / "game/setload.qrn");
  EXPECT_FALSE(paths.PrepareWriteFolder().has_value());
  // Nothing in this test makes the game folder, so its absence shows that preparing did no work on
  // disk.
  EXPECT_FALSE(fs::exists(dir_ / "game"));
}

TEST_F(DataPathsTest, AReadOnlyGameFolderWritesToTheUserFolderAndReadsItFirst) {
  WriteRaw("game/scores.scs", "shipped");
  WriteRaw("game/setload.qrn", "shipped");
  const DataPaths paths(dir_ / "game", dir_ / "data/quarrion", false);
  // No user copy exists yet, so the shipped file is found. The same object answers differently
  // below once one is written: ReadPath looks at the disk at each call.
  EXPECT_EQ(paths.ReadPath("setload.qrn"), dir_ / "game/setload.qrn");
  ASSERT_FALSE(paths.PrepareWriteFolder().has_value());
  EXPECT_TRUE(fs::is_directory(dir_ / "data/quarrion"));
  EXPECT_EQ(paths.WritePath("setload.qrn"), dir_ / "data/quarrion/setload.qrn");
  WriteRaw("data/quarrion/setload.qrn", "mine");
  EXPECT_EQ(paths.ReadPath("setload.qrn"), dir_ / "data/quarrion/setload.qrn");
  // The fallback is per file: setload.qrn now has a user copy, scores.scs has none.
  EXPECT_EQ(paths.ReadPath("scores.scs"), dir_ / "game/scores.scs");

  // This user folder would lie below a regular file and cannot be made; the error comes from
  // PrepareWriteFolder, not from the constructor.
  const DataPaths blocked(dir_ / "game", dir_ / "game/scores.scs/quarrion", false);
  EXPECT_TRUE(blocked.PrepareWriteFolder().has_value());
}

TEST_F(DataPathsTest, ThisRunTestsTheGameFolderAndFollowsXdgDataHome) {
  fs::create_directories(dir_ / "game");
  WriteRaw("not-a-folder", "x");
  ::setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  // The variable is set only around these two calls, yet WritePath still gives the xdg folder
  // afterwards: the choice is fixed when the object is made.
  const DataPaths writable = DataPaths::ForGameDir(dir_ / "game");
  const DataPaths blocked = DataPaths::ForGameDir(dir_ / "not-a-folder");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_FALSE(writable.writesToUserDir());
  EXPECT_TRUE(blocked.writesToUserDir());
  EXPECT_EQ(blocked.WritePath("keys.txt"), dir_ / "xdg/quarrion/keys.txt");
  EXPECT_TRUE(fs::is_empty(dir_ / "game"));
}

}  // namespace
}  // namespace quarrion::shell
