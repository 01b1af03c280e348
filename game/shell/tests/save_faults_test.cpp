// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "common/level_file.h"
#include "game/shell/game_window.h"
#include "game/shell/platform/fake/fake_platform.h"
#include "game/shell/tests/scratch_folder.h"

namespace quarrion::shell {
namespace {

namespace fs = std::filesystem;

enum class Fault { kFolderNotWritable, kFileSizeLimit, kTargetIsFolder };

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::kFolderNotWritable: return "folder not writable";
    case Fault::kFileSizeLimit: return "file size limit";
    case Fault::kTargetIsFolder: return "target is a folder";
  }
  return "?";
}

// Root writes anywhere: a process without the override is bound by the folder's mode like anyone.
bool DropPermissionOverride() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
  return ::syscall(SYS_capset, &header, data) == 0;
}

// What a child run of the game reports back: its exit status and what the player was told.
struct Outcome {
  int status = -1;
  std::string told;  // stderr, then the message boxes
};

class SaveFaults : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    game_ = dir_ / "game";
  }

  // A game folder holding an earlier version of every file the game writes.
  void OldGameFolder() {
    fs::remove_all(game_);
    LineList set = WriteLevelSet(NewLevelSet());
    WriteStored("game/levels/beginer.lvl", set);
    WriteStored("game/setload.qrn", {"old", "FullScreen:0", "Sound:0", "Midi:0", "Levels:beginer", "speed:1"});
    WriteStored("game/scores.scs", {"*            Old#5"});
    WriteRaw("game/keys.txt", "old keys\r\n");
    for (const char* music : {"~m.mid", "~0.mid", "~1.mid", "~2.mid", "~3.mid", "~4.mid"}) {
      WriteRaw(fs::path("game") / music, "old music");
    }
  }

  // Runs start-up and shutdown of the game in a child process, the fault applied just before the
  // file is written: before start-up for the music files, before shutdown for the others. The
  // child can give up root's override and limit its file sizes without touching this process.
  Outcome RunGame(bool faultAtStart, Fault fault, const fs::path& target) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(out[0]);
      ::dup2(out[1], STDERR_FILENO);
      platform::FakePlatform fake;
      GameWindow window(fake.platform(), DataPaths(game_, dir_ / "user", true),
                        std::make_unique<world::Mt19937Random>(3), std::nullopt);
      if (faultAtStart) Apply(fault, target);
      const bool started = window.FormCreate();
      if (started) {
        if (!faultAtStart) Apply(fault, target);
        window.FormClose();
      }
      for (const std::string& box : fake.window.errors) {
        const std::string line = "box: " + box + "\n";
        (void)!::write(STDERR_FILENO, line.data(), line.size());
      }
      ::_exit(window.exitCode());
    }
    ::close(out[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) outcome.told.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    fs::permissions(game_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
  }

  static void Apply(Fault fault, const fs::path& target) {
    switch (fault) {
      case Fault::kFolderNotWritable:
        fs::permissions(target.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                                  fs::perms::group_read | fs::perms::group_exec |
                                                  fs::perms::others_read | fs::perms::others_exec);
        if (::geteuid() == 0 && !DropPermissionOverride()) ::_exit(90);
        break;
      case Fault::kFileSizeLimit: {
        // Every file the game writes is longer than this, so each write is cut part-way.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{12, 12};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(91);
        break;
      }
      case Fault::kTargetIsFolder:
        fs::remove(target);
        fs::create_directories(target / "inside");
        break;
    }
  }

  fs::path game_;
};

TEST_F(SaveFaults, EveryFileTheGameWritesSurvivesAFailedSaveAndThePlayerIsTold) {
  struct Case {
    const char* file;
    Fault fault;
    const char* named;  // the file the message names: the first one written that fails
  };
  const Case cases[] = {
      {"setload.qrn", Fault::kFolderNotWritable, "setload.qrn"},
      {"setload.qrn", Fault::kFileSizeLimit, "setload.qrn"},
      {"setload.qrn", Fault::kTargetIsFolder, "setload.qrn"},
      {"keys.txt", Fault::kFolderNotWritable, "keys.txt"},
      {"keys.txt", Fault::kFileSizeLimit, "keys.txt"},
      {"keys.txt", Fault::kTargetIsFolder, "keys.txt"},
      {"scores.scs", Fault::kFolderNotWritable, "scores.scs"},
      {"scores.scs", Fault::kFileSizeLimit, "scores.scs"},
      {"scores.scs", Fault::kTargetIsFolder, "scores.scs"},
      {"~m.mid", Fault::kFolderNotWritable, "~m.mid"},
      {"~m.mid", Fault::kFileSizeLimit, "~m.mid"},
      {"~3.mid", Fault::kTargetIsFolder, "~3.mid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ", " + FaultName(c.fault));
    OldGameFolder();
    const fs::path target = game_ / c.file;
    const std::string before = ReadRaw(target);
    const std::string settingsBefore = ReadRaw(game_ / "setload.qrn");
    const bool music = std::string(c.file).ends_with(".mid");

    const Outcome outcome = RunGame(music, c.fault, target);

    EXPECT_NE(outcome.told.find(c.named), std::string::npos) << outcome.told;
    if (c.fault == Fault::kTargetIsFolder) {
      EXPECT_TRUE(fs::is_directory(target / "inside"));
    } else {
      EXPECT_EQ(ReadRaw(target), before);
    }
    if (music) {
      // Start-up stops before the title: nothing of the run is saved over the player's files.
      EXPECT_EQ(outcome.status, GameWindow::kStartFailed);
      EXPECT_EQ(ReadRaw(game_ / "setload.qrn"), settingsBefore);
    } else {
      EXPECT_EQ(outcome.status, GameWindow::kSaveFailed) << "the game ends saying it lost a file";
      const std::size_t box = outcome.told.find("These files could not be saved:\n");
      ASSERT_NE(box, std::string::npos) << outcome.told;
      EXPECT_NE(outcome.told.find(target.string() + "\n", box), std::string::npos) << outcome.told;
    }
    for (const auto& entry : fs::directory_iterator(game_)) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
          << "a temporary file was left: " << entry.path();
    }
  }
}

}  // namespace
}  // namespace quarrion::shell
