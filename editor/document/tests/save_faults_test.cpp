// SPDX-License-Identifier: GPL-3.0-or-later
// A save that fails, for each kind of file the editor writes, must show the error, keep the old file
// exactly as it was and change nothing about the document's name, path or caption; a test run that
// could not write its file starts nothing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <string>
#include <sstream>

#include "common/atomic_file.h"
#include "common/level_file.h"
#include "document_test_support.h"
#include "editor/document/file_commands.h"

namespace quarrion::editor {
namespace {

namespace fs = std::filesystem;

enum class Target { LevelSet, SingleLevel, TestFile };
enum class Fault { FolderNotWritable, FileSizeLimit, TargetIsFolder };

const char* Describe(Target target) {
  constexpr const char* kNames[] = {"level set", "single level", "test file"};
  return kNames[static_cast<int>(target)];
}

const char* Describe(Fault fault) {
  constexpr const char* kNames[] = {"folder not writable", "file size limit", "target is a folder"};
  return kNames[static_cast<int>(fault)];
}

// Collects what went wrong as text, so that a case can also run in a child process.
class Findings {
 public:
  void Expect(bool ok, const std::string& what) {
    if (!ok) out_ << what << "\n";
  }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

std::string Contents(const fs::path& path) {
  if (fs::is_directory(path)) return "<folder>";
  Expected<std::string> bytes = ReadWholeFile(path);
  return bytes ? *bytes : "<unreadable>";
}

// While alive, writes are cut at a few hundred bytes, as on a full disk.
class FileSizeLimit {
 public:
  FileSizeLimit() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = 256;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit old_{};
  void (*handler_)(int);
};

// Root writes into any folder; a folder is only unwritable for an ordinary user.
void BecomeOrdinaryUser() {
  if (geteuid() != 0) return;
  if (setgid(65534) != 0 || setuid(65534) != 0) std::perror("setuid");
}

class SaveFaults : public ScratchTest {
 protected:
  // The ordinary user of the unwritable-folder cases must reach the test's folders wherever the
  // build lies (a checkout under /root is closed to it): as root they live in the temp folder, in
  // a folder of this process, since other builds on the machine run the same tests meanwhile.
  void SetUp() override {
    ScratchTest::SetUp();
    if (geteuid() != 0) return;
    const fs::path reachable =
        fs::temp_directory_path() / ("quarrion-save-faults-" + std::to_string(::getpid()));
    fs::create_directories(reachable);
    fs::permissions(reachable, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    fs::remove_all(dir_);
    dir_ = reachable / dir_.filename();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (geteuid() != 0) return;
    std::error_code ignored;
    fs::permissions(folder(), fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
    fs::remove(dir_.parent_path(), ignored);  // only once no other test's folder is left in it
  }

  // The folder the save goes to, holding the old target and, for a test run, the game.
  fs::path folder() const { return dir_ / "target-folder"; }
  fs::path targetPath(Target target) const {
    switch (target) {
      case Target::LevelSet: return folder() / "old.lvl";
      case Target::SingleLevel: return folder() / "old.lv1";
      case Target::TestFile: break;
    }
    return folder() / "~.lv1";
  }

  void Prepare(Target target, Fault fault) {
    fs::create_directories(folder());
    fs::create_directories(dir_ / "data");
    fs::permissions(dir_ / "data", fs::perms::all);
    std::ofstream(folder() / "Quarrgame") << "#!/bin/sh\n";
    fs::permissions(folder() / "Quarrgame", fs::perms::owner_all | fs::perms::others_exec);
    ASSERT_FALSE(SaveLevelSetFile(dir_ / "loaded.lvl", Playable()));
    if (fault == Fault::TargetIsFolder) {
      fs::create_directories(targetPath(target));
      std::ofstream(targetPath(target) / "inside") << "kept";
    } else {
      std::ofstream(targetPath(target)) << "the old file";
    }
    oldContents_ = Contents(targetPath(target));
    if (fault == Fault::FolderNotWritable) {
      fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
  }

  static LevelSet Playable() {
    LevelSet set = NewLevelSet();
    for (LevelRecord& level : set.levels) {
      level.at(9, 9) = Element::Exit;
      level.at(10, 10) = Element::Tobbin;
    }
    return set;
  }

  // Runs the save of target under fault (already in place) and reports what went wrong.
  std::string Run(Target target, Fault fault, const fs::path& dataFolder) {
    Findings findings;
    LevelDocument document;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    FileCommands commands(document, dialogs, shell, {folder(), dataFolder});
    dialogs.files.push_back(dir_ / "loaded.lvl");
    commands.LoadLevels();
    findings.Expect(dialogs.shown.empty(), "the set to start from did not load");
    const std::string caption = document.Caption();

    {
      std::optional<FileSizeLimit> limit;
      if (fault == Fault::FileSizeLimit) limit.emplace();
      switch (target) {
        case Target::LevelSet:
          dialogs.files.push_back(targetPath(target));
          commands.SaveLevelsAs();
          break;
        case Target::SingleLevel:
          dialogs.files.push_back(targetPath(target));
          commands.SaveCurrentLevelAs();
          break;
        case Target::TestFile:
          commands.TestCurrentLevel();
          break;
      }
    }

    const bool fellBack = target == Target::TestFile && fault == Fault::FolderNotWritable &&
                          dataFolder == dir_ / "data";
    findings.Expect(Contents(targetPath(target)) == oldContents_, "the old file changed");
    findings.Expect(document.Caption() == caption, "caption changed to " + document.Caption());
    findings.Expect(document.documentPath() == dir_ / "loaded.lvl", "document path changed");
    if (fellBack) {
      // The editor's folder cannot take the test file: it goes to the data folder, named in full.
      const fs::path written = dataFolder / "~.lv1";
      findings.Expect(dialogs.shown.empty(), "a message was shown");
      findings.Expect(LoadSingleLevelFile(written).ok(), "no test file in the data folder");
      findings.Expect(shell.starts.size() == 1 &&
                          shell.starts[0].arguments == std::vector<std::string>{written.string()} &&
                          shell.starts[0].workingFolder == folder(),
                      "the game was not started on the data folder's file");
      return findings.text();
    }
    findings.Expect(dialogs.shown.size() == 1, "not exactly one message");
    if (!dialogs.shown.empty()) {
      const Message& shown = dialogs.shown[0];
      findings.Expect(shown.caption == "Error" && shown.icon == MessageIcon::Error,
                      "not an error box: " + shown.caption);
      findings.Expect(shown.text.find(targetPath(target).filename().string()) != std::string::npos ||
                          shown.text.find(dataFolder.string()) != std::string::npos,
                      "the message names no file: " + shown.text);
    }
    findings.Expect(shell.starts.empty(), "the game was started");
    std::size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(folder())) entries += entry.exists();
    findings.Expect(entries == 2, "a temporary file was left behind");
    return findings.text();
  }

  std::string oldContents_;
};

constexpr Target kTargets[] = {Target::LevelSet, Target::SingleLevel, Target::TestFile};

TEST_F(SaveFaults, WriteCutShortOrTargetIsAFolder) {
  for (const Fault fault : {Fault::FileSizeLimit, Fault::TargetIsFolder}) {
    for (const Target target : kTargets) {
      SCOPED_TRACE(std::string(Describe(target)) + ", " + Describe(fault));
      SetUp();
      Prepare(target, fault);
      EXPECT_EQ(Run(target, fault, dir_ / "data"), "");
    }
  }
}

// In a child process that gives up root, so that the folder's permissions hold.
TEST_F(SaveFaults, FolderNotWritable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    Target target;
    const char* dataFolder;  // below dir_; the test run falls back to it
  };
  const Case cases[] = {{Target::LevelSet, "data"},
                        {Target::SingleLevel, "data"},
                        {Target::TestFile, "data"},
                        {Target::TestFile, "target-folder/data"}};  // cannot be made either
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Describe(c.target)) + ", data folder " + c.dataFolder);
    SetUp();
    Prepare(c.target, Fault::FolderNotWritable);
    EXPECT_EXIT(
        {
          BecomeOrdinaryUser();
          const std::string found = Run(c.target, Fault::FolderNotWritable, dir_ / c.dataFolder);
          std::fputs(found.c_str(), stderr);
          std::fflush(stderr);
          std::_Exit(found.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    fs::permissions(folder(), fs::perms::owner_all);
  }
}

}  // namespace
}  // namespace quarrion::editor
