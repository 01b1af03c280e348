// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "common/level_file.h"
#include "game/shell/game_window.h"
#include "game/shell/platform/fake/fake_platform.h"
#include "game/shell/platform/virtual_keys.h"
#include "game/shell/tests/scratch_folder.h"

namespace quarrion::shell {
namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;

// A level-set file whose header names the set; level 1 may be given its own rows.
LineList SetLines(const std::string& name, std::vector<std::string> level1Rows = {},
                  const std::string& level1Parameters = "") {
  LevelSet set = NewLevelSet();
  set.description = "about " + name;
  LineList lines = WriteLevelSet(set);
  if (!level1Parameters.empty()) lines[1] = level1Parameters;
  for (std::size_t y = 0; y < level1Rows.size(); ++y) {
    // A short row is filled up with '#' to the cave's width, so an empty string becomes a whole
    // row of '#'.
    level1Rows[y].resize(kCaveWidth, '#');
    lines[2 + y] = level1Rows[y];
  }
  return lines;
}

// A single-level file with the hero near the left end of the second row, then cut or filled with
// rows of '#' to lineCount lines. The game takes 22 lines; 21 and 23 are used to have it refused.
LineList SingleLevel(std::size_t lineCount) {
  LineList lines = WriteLevelBlock(NewLevel(1));
  lines[3] = "#0.....................................#";
  lines.resize(lineCount, std::string(40, '#'));
  return lines;
}

// Gives a test a game folder with two level sets and a window on a fake platform. Make can be
// called several times in one test: the window and the platform are new each time, but the files
// in the folders stay, so a later window reads what an earlier one saved. Tests with a table of
// cases must therefore clear away what the previous row left.
class GameWindowTest : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    game_ = dir_ / "game";
    FreshGameFolder();
  }
  void FreshGameFolder() {
    fs::remove_all(game_);
    fs::create_directories(game_);
    WriteStored("game/levels/beginer.lvl", SetLines("beginer"));
    WriteStored("game/levels/hard.lvl", SetLines("hard"));
  }

  // A new window on a new fake platform.
  GameWindow& Make(std::optional<fs::path> testLevel = std::nullopt, bool gameWritable = true,
                   std::optional<world::MoveScript> replay = std::nullopt) {
    // The old window was built on the old fake platform, so it has to go before that platform is
    // replaced in the next line.
    window_.reset();
    fakes_ = std::make_unique<platform::FakePlatform>();
    // The fixed seed 3 makes the random numbers the same in each run of the tests.
    window_ = std::make_unique<GameWindow>(fake().platform(),
                                           DataPaths(game_, dir_ / "user", gameWritable),
                                           std::make_unique<world::Mt19937Random>(3),
                                           std::move(testLevel), std::move(replay));
    return *window_;
  }
  // Runs the window's loop on the fake clock until the window closes or `ms` have passed.
  int RunFor(std::int64_t ms) { return fake().window.RunUntil(*window_, fake().clock.TickCount() + ms); }
  void CloseAfter(std::int64_t ms) {
    // The close is due at ms and the loop runs to ms + 1, so the closing moment lies inside the
    // run.
    fake().window.CloseAt(fake().clock.TickCount() + ms);
    RunFor(ms + 1);
  }
  // A file that cannot be read becomes nothing, so a test can compare the result directly with an
  // expected list and a missing file fails the comparison.
  std::optional<LineList> Stored(const fs::path& path) {
    Expected<LineList> lines = LoadDecoded(path);
    if (!lines) return std::nullopt;
    return *lines;
  }

  fs::path game_;
  std::unique_ptr<platform::FakePlatform> fakes_ = std::make_unique<platform::FakePlatform>();
  platform::FakePlatform& fake() { return *fakes_; }
  // Declared after fakes_, so it is destroyed first, while the platform it uses still exists.
  std::unique_ptr<GameWindow> window_;
};

const LineList kDefaultLines = DefaultSettingsLines();

// Takes settings files through a whole run: what the game makes of them at the start, which set it
// then plays, and what the file holds after the close.
TEST_F(GameWindowTest, SettingsAreReadAtStartAndWrittenBackAtClose) {
  struct Case {
    const char* what;
    std::optional<LineList> file;
    int fullScreen, sound, midi, speed;
    const char* set;
    std::optional<LineList> written;  // nothing: the default lines
  };
  const Case cases[] = {
      {"no file", std::nullopt, 1, 1, 1, 2, "beginer", std::nullopt},
      {"only line 1", LineList{"mine"}, 0, 1, 1, 2, "beginer", std::nullopt},
      {"speed 7, a set that exists",
       LineList{"mine", "FullScreen:0", "Sound:0", "Midi:0", "Levels:hard", "speed:7"}, 0, 0, 0, 7,
       "hard", LineList{"mine", "FullScreen:0", "Sound:0", "Midi:0", "Levels:hard", "speed:7"}},
      {"a set that does not exist",
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:gone", "speed:1"}, 0, 1, 1, 1,
       "beginer", LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:1"}},
      {"a set name line of seven characters",
       LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:", "speed:1"}, 0, 1, 1, 1,
       "beginer", LineList{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:beginer", "speed:1"}},
      {"position 12 other than 1, extra text kept",
       LineList{"", "FullScreen:x1", "Sound:1 on", "Midi:1 on", "Levels:hard", "speed:3 fast", "Scale:1"},
       0, 1, 1, 3, "hard",
       LineList{"", "FullScreen:01", "Sound:1 on", "Midi:1 on", "Levels:hard", "speed:3 fast", "Scale:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The close of the previous row saved a settings file, which would spoil the "no file" case
    // and others.
    fs::remove(game_ / "setload.qrn");
    if (c.file) WriteStored("game/setload.qrn", *c.file);
    GameWindow& window = Make();
    ASSERT_TRUE(window.FormCreate());
    EXPECT_FALSE(fake().window.FullScreen());  // the window always opens windowed
    const Settings& s = window.settings();
    EXPECT_EQ(std::vector<int>({s.FullScreen, s.Sound, s.Midi, s.speed}),
              std::vector<int>({c.fullScreen, c.sound, c.midi, c.speed}));
    EXPECT_EQ(window.levelSets().currentName(), c.set);
    const int switches = fake().window.fullScreenSwitches;
    CloseAfter(100);
    EXPECT_EQ(fake().window.fullScreenSwitches - switches, c.fullScreen == 1 ? 2 : 0);  // on, off at close
    EXPECT_EQ(Stored(game_ / "setload.qrn"), c.written.value_or(kDefaultLines));
  }
}

TEST_F(GameWindowTest, TheSeventhSettingsLineScalesTheWindow) {
  struct Case {
    std::vector<std::string> scaleLine;  // empty: no seventh line
    int scale;
  };
  // Position 7 is the character after "Scale:". A 9 is read as a digit, but WindowScale lets only
  // 1 to 4 through and gives 1; an x is no digit, so the setting itself becomes 1.
  const Case cases[] = {{{}, 1}, {{"Scale:2"}, 2}, {{"Scale:4"}, 4}, {{"Scale:9"}, 1}, {{"Scale:x"}, 1}};
  for (const Case& c : cases) {
    LineList file{"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:", "speed:3"};
    file.insert(file.end(), c.scaleLine.begin(), c.scaleLine.end());
    WriteStored("game/setload.qrn", file);
    GameWindow& window = Make();
    ASSERT_TRUE(window.FormCreate());
    EXPECT_EQ(fake().window.Scale(), c.scale) << testing::PrintToString(c.scaleLine);
  }
}

// Follows a plain run in order: what FormCreate has done before any tick, what the first title
// tick adds, and what is gone or saved after the close.
TEST_F(GameWindowTest, StartUpWritesTheMusicAndShutdownDeletesItAndSavesScoresAndKeys) {
  GameWindow& window = Make();
  ASSERT_TRUE(window.FormCreate());
  for (const char* name : {"~m.mid", "~0.mid", "~1.mid", "~2.mid", "~3.mid", "~4.mid"}) {
    EXPECT_TRUE(fs::is_regular_file(game_ / name)) << name;
  }
  EXPECT_EQ(fake().waveList.Volume(0), -800);
  EXPECT_EQ(fake().dxDraw.paletteSets, 1);
  EXPECT_EQ(fake().window.caption, "Quarrion");
  EXPECT_TRUE(window.timer(1).Enabled());
  EXPECT_EQ(fake().lateStart.calls, 0);  // the sound device waits for the title
  EXPECT_EQ(fake().mp1.Mode(), platform::MediaMode::kNotReady);
  RunFor(1);  // the first title tick, due at once: the title, the late start, the menu track
  EXPECT_EQ(fake().dxDraw.flips, 1);
  EXPECT_EQ(fake().lateStart.calls, 1);
  EXPECT_EQ(fake().mp1.FileName(), (game_ / "~m.mid").string());
  EXPECT_EQ(fake().mp1.Mode(), platform::MediaMode::kPlaying);
  // Together with the first run this makes 26 ms, enough for the second tick but not for a third.
  RunFor(25);  // the next ticks come 20 ms apart
  EXPECT_EQ(fake().dxDraw.flips, 2);
  EXPECT_EQ(fake().lateStart.calls, 1);
  CloseAfter(50);
  EXPECT_FALSE(fs::exists(game_ / "~m.mid"));
  // LevelTrack names no "~3.mid", yet the file is written at the start like the others and has to
  // be deleted with them.
  EXPECT_FALSE(fs::exists(game_ / "~3.mid"));
  EXPECT_EQ(Stored(game_ / "scores.scs")->front().size(), 210u);  // the default table
  EXPECT_EQ(*LoadLineList(game_ / "keys.txt"), LineList(20, "none"));
}

TEST_F(GameWindowTest, StartUpFailuresAreShownAndStopBeforeTheTitle) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    const char* named;
  };
  // Removing the levels folder leaves no set to fall back on. A folder named "~2.mid" stands where
  // the music file should go, so the write fails after the start has got past the sets.
  const Case cases[] = {
      {"no set to play", [&] { fs::remove_all(game_ / "levels"); }, "beginer.lvl"},
      {"a music file that cannot be written", [&] { fs::create_directories(game_ / "~2.mid"); },
       "~2.mid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshGameFolder();
    c.damage();
    GameWindow& window = Make();
    EXPECT_EQ(window.Run(), GameWindow::kStartFailed);
    ASSERT_EQ(fake().window.errors.size(), 1u);
    EXPECT_NE(fake().window.errors[0].find(c.named), std::string::npos) << fake().window.errors[0];
    EXPECT_FALSE(window.timer(1).Enabled());
    EXPECT_FALSE(fs::exists(game_ / "setload.qrn"));
    // "~2.mid" is left out of the list because in the second case it is the folder the test itself
    // made.
    for (const char* music : {"~m.mid", "~0.mid", "~1.mid", "~3.mid", "~4.mid"}) {
      EXPECT_FALSE(fs::exists(game_ / music)) << music << " is left after the failed start";
    }
  }
}

// A sound that cannot be read is found once the title is on the screen: the game stops there as a
// start that cannot go on does, before a key pressed meanwhile acts, and leaves no music file.
TEST_F(GameWindowTest, AFailedLateStartStopsTheGameBeforeAKeyActs) {
  GameWindow& window = Make();
  fake().lateStart.failure = Error{"sounds/05.wav: file not found"};
  // Down is held from the beginning: were the menus to act after the failure, the cursor would
  // leave item 1, which is checked below.
  fake().input.Hold(platform::InputState::kDown);
  EXPECT_EQ(window.Run(), GameWindow::kStartFailed);
  EXPECT_EQ(fake().dxDraw.flips, 1);
  ASSERT_EQ(fake().window.errors.size(), 1u);
  EXPECT_NE(fake().window.errors[0].find("sounds/05.wav"), std::string::npos) << fake().window.errors[0];
  EXPECT_EQ(window.screens().state().MenuCursor, 1);
  // rfind with position 0 can match only at the very start, so this says that no logged call
  // begins with "play".
  for (const std::string& call : fake().waveList.log) EXPECT_NE(call.rfind("play", 0), 0u) << call;
  EXPECT_FALSE(window.timer(1).Enabled());
  EXPECT_FALSE(fs::exists(game_ / "~m.mid"));
  EXPECT_NE(fake().mp1.Mode(), platform::MediaMode::kPlaying);
  EXPECT_FALSE(fs::exists(game_ / "setload.qrn"));
}

TEST_F(GameWindowTest, ATestRunPlaysTheLevelAndSavesMusicOnWhenItEnds) {
  WriteStored("game/setload.qrn", {"", "FullScreen:0", "Sound:1", "Midi:0", "Levels:", "speed:3"});
  WriteStored("test.lv1", SingleLevel(22));
  GameWindow& window = Make(dir_ / "test.lv1");
  ASSERT_TRUE(window.FormCreate());
  EXPECT_EQ(window.settings().Midi, 0);
  EXPECT_EQ(fake().lateStart.calls, 1);  // the first tick plays the level: sound is ready before it
  EXPECT_NE(fake().mp1.Mode(), platform::MediaMode::kPlaying);  // no menu music
  RunFor(5000);  // the wait screen, the intro, then play
  EXPECT_EQ(window.screens().state().ScreenMode, kScreenTestRun);
  // "~0.mid" belongs to levels such as 2, 4 and 7, and PlayLevelMusic opens a track only with
  // music on. The Midi:0 read from the file therefore no longer holds here, which is why Midi:1 is
  // expected in the saved file.
  EXPECT_EQ(fake().mp1.FileName(), (game_ / "~0.mid").string());
  const int step = window.world().state().StepIndex;
  RunFor(500);
  EXPECT_GT(window.world().state().StepIndex, step);  // frames run from the idle event

  fake().dxDraw.canDraw = false;  // minimised: play freezes, and the loop does not spin
  const int frozenStep = window.world().state().StepIndex;
  const int flips = fake().dxDraw.flips;
  fake().clock.sleeps = 0;
  RunFor(500);
  EXPECT_EQ(window.world().state().StepIndex, frozenStep);
  EXPECT_EQ(fake().dxDraw.flips, flips);
  // 500 / 10 + 1 = 51 sleeps at the most, so the loop has to rest about 10 ms at a time; sleeping
  // 1 ms at a time would count about 500.
  EXPECT_LE(fake().clock.sleeps, 500 / 10 + 1);
  fake().dxDraw.canDraw = true;

  fake().window.TapKey(vk::kEscape, 30);  // ends the test run: the program closes
  EXPECT_EQ(RunFor(1000), 0);
  EXPECT_TRUE(fake().window.closed);
  EXPECT_EQ(Stored(game_ / "setload.qrn")->at(3), "Midi:1");
}

TEST_F(GameWindowTest, ATestRunWhoseLivesRunOutClosesWithoutTheGameOverPicture) {
  WriteStored("test.lv1", SingleLevel(22));
  GameWindow& window = Make(dir_ / "test.lv1");
  ASSERT_TRUE(window.FormCreate());
  RunFor(5000);
  ASSERT_EQ(window.screens().state().ScreenMode, kScreenTestRun);
  // One life is spent per turn, five in all. The run after the key has to be long enough for the
  // next life to be in play, or the next Tab would come too early.
  for (int life = 5; life >= 1 && !fake().window.closed; --life) {
    fake().window.TapKey(vk::kTab, 30);  // the hero blows himself up
    RunFor(6000);                        // ten steps, the wipe and the intro
  }
  EXPECT_TRUE(fake().window.closed);
  for (const platform::ImageDraw& draw : fake().imageG.draws) EXPECT_NE(draw.index, 172);
  EXPECT_TRUE(fs::exists(game_ / "setload.qrn"));
}

TEST_F(GameWindowTest, AReplayPlaysItsMovesOnceThenSaysHowTheLevelEndedAndCloses) {
  LineList level = SingleLevel(22);
  // No diamond is needed, so the exit can open at once, and the short TIME lets the row that
  // stands still run out of time.
  level[1] = "TIME=009 COST=01 COSTADD=02 JUVCVOT=00 ";
  // The hero stands in column 1 and the exit in column 3, counted from 0, so "R2" is just enough
  // to finish.
  level[3] = "#0.E...................................#";
  WriteStored("test.lv1", level);
  const struct {
    const char* moves;
    int key;  // tapped by the player while the level plays
    const char* line;
    int exitCode;
  } cases[] = {
      {"R2", 0, "replay: finished\n", 0},
      {".", 0, "replay: timeout\n", 1},  // after the last move nothing is held
      {".", vk::kTab, "replay: died\n", 1},
      {".", vk::kEscape, "", 1},  // given up: the level did not finish
  };
  for (const auto& c : cases) {
    // Parse gives an optional; the moves in the table are valid, so it is read without a check.
    Make(dir_ / "test.lv1", true, *world::MoveScript::Parse(c.moves));
    // The player's arrows play no part: held right, they would walk into the open exit.
    fake().input.Hold(platform::InputState::kRight);
    if (c.key != 0) {
      // Run returns only when the game is over, so the key has to be put on the fake clock
      // beforehand, late enough to fall into play.
      const std::int64_t playing = fake().clock.TickCount() + 5000;  // after the wait and the intro
      fake().window.KeyDownAt(playing, c.key);
      fake().window.KeyUpAt(playing + 30, c.key);
    }
    testing::internal::CaptureStdout();
    const int exitCode = window_->Run();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line) << c.moves;
    EXPECT_EQ(exitCode, c.exitCode) << c.moves;
    EXPECT_TRUE(fake().window.closed);
  }
}

// The test level is read after the music files were written: they go again, and the one line on
// stderr names the level once.
TEST_F(GameWindowTest, ATestLevelThatIsNotOneLevelEndsTheGameWithOneLineAndNoFilesLeft) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* told;
  };
  const fs::path level = dir_ / "test.lv1";
  const Case cases[] = {
      {"21 lines", [&] { WriteStored("test.lv1", SingleLevel(21)); }, ": not a single level (21 lines, 22 expected)"},
      {"23 lines", [&] { WriteStored("test.lv1", SingleLevel(23)); }, ": not a single level (23 lines, 22 expected)"},
      {"a folder", [&] { fs::create_directories(level); }, ": is a folder, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The path may hold a file or a folder from the row before; remove_all clears either, so that
    // the next one can be made.
    fs::remove_all(level);
    c.make();
    testing::internal::CaptureStderr();
    GameWindow& window = Make(level);
    EXPECT_EQ(window.Run(), GameWindow::kStartFailed);
    // The whole of stderr is compared, so a second message or a repeated path would fail here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quarrgame: " + level.string() + c.told + "\n");
    // A bad test level is told on stderr alone; the failed starts of an ordinary game, tested
    // above, show a message box.
    EXPECT_TRUE(fake().window.errors.empty());
    EXPECT_FALSE(fs::exists(game_ / "setload.qrn"));
    for (const char* music : {"~m.mid", "~0.mid", "~4.mid"}) EXPECT_FALSE(fs::exists(game_ / music)) << music;
  }
}

TEST_F(GameWindowTest, FilesThatCannotBeSavedAtCloseAreReportedAndTheOldOnesSurvive) {
  struct Case {
    const char* what;
    std::vector<const char*> blocked;  // made folders before the close
    std::vector<const char*> saved;
  };
  const Case cases[] = {
      {"settings", {"setload.qrn"}, {"keys.txt", "scores.scs"}},
      {"key file", {"keys.txt"}, {"setload.qrn", "scores.scs"}},
      {"high scores", {"scores.scs"}, {"setload.qrn", "keys.txt"}},
      {"settings and scores", {"setload.qrn", "scores.scs"}, {"keys.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous row left folders under some of these names, with something inside, which a
    // plain remove would refuse to delete.
    for (const char* name : {"setload.qrn", "keys.txt", "scores.scs"}) fs::remove_all(game_ / name);
    Make();
    fake().window.CloseAt(fake().clock.TickCount() + 50);
    ASSERT_TRUE(window_->FormCreate());
    // Made only after FormCreate, so the start is undisturbed and just the save fails. The folder
    // inside keeps the blocking one from being empty, so it can be neither overwritten nor simply
    // removed.
    for (const char* name : c.blocked) fs::create_directories(game_ / name / "inside");
    testing::internal::CaptureStderr();
    RunFor(100);
    EXPECT_EQ(window_->exitCode(), GameWindow::kSaveFailed);
    const std::string errors = testing::internal::GetCapturedStderr();
    // One line on stderr for each file that could not be saved, so two for the last row, while the
    // message box below gathers them all.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), static_cast<long>(c.blocked.size()));
    ASSERT_EQ(fake().window.errors.size(), 1u) << "one message box for all";
    for (const char* name : c.blocked) {
      EXPECT_NE(errors.find((game_ / name).string() + ": "), std::string::npos) << errors;
      EXPECT_NE(fake().window.errors[0].find((game_ / name).string()), std::string::npos)
          << fake().window.errors[0];
      EXPECT_TRUE(fs::is_directory(game_ / name / "inside"));
    }
    for (const char* name : c.saved) {
      EXPECT_TRUE(fs::is_regular_file(game_ / name)) << name;
      EXPECT_EQ(fake().window.errors[0].find(name), std::string::npos) << fake().window.errors[0];
    }
  }
}

// A table with one damaged entry gives the default table for the run; the damaged file is kept
// beside as "scores.scs.bad" (over an older one) before the new table is written.
TEST_F(GameWindowTest, AHighScoreFileThatIsNotATableIsKeptBesideBeforeItIsReplaced) {
  std::string tenScores;
  // Ten entries of 21 characters: "*", the name in 15 columns, "#" and a score of four digits,
  // 5000 down to 4991.
  for (int i = 0; i < 10; ++i) tenScores += "*           Mine#" + std::to_string(5000 - i);
  // Dropping the first "*" leaves 209 characters and moves the rest one place, so the line is no
  // table. The bytes on the disk are kept to compare the copy with later.
  const std::string damaged = ReadRaw(WriteStored("game/scores.scs", {tenScores.substr(1)}));
  WriteRaw("game/scores.scs.bad", "an older damaged table");
  Make();
  ASSERT_TRUE(window_->FormCreate());
  EXPECT_EQ(window_->screens().highScores(), HighScoreTable());
  CloseAfter(50);
  EXPECT_EQ(ReadRaw(game_ / "scores.scs.bad"), damaged);
  EXPECT_EQ(Stored(game_ / "scores.scs")->front(), HighScoreTable().ToLine());

  // A readable table is no reason for a copy, and a copy that cannot be made keeps the file.
  fs::remove(game_ / "scores.scs.bad");
  // The close above wrote a good table, so this run has nothing to set aside.
  Make();
  ASSERT_TRUE(window_->FormCreate());
  CloseAfter(50);
  EXPECT_FALSE(fs::exists(game_ / "scores.scs.bad"));
  WriteRaw("game/scores.scs", damaged);
  // A folder that is not empty holds the name of the copy, so the damaged file cannot be kept
  // there.
  fs::create_directories(game_ / "scores.scs.bad/inside");
  Make();
  ASSERT_TRUE(window_->FormCreate());
  testing::internal::CaptureStderr();
  window_->FormClose();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("scores.scs.bad"), std::string::npos);
  // Without a copy the new table is not written either: the damaged file is still the only one and
  // must stay as it was.
  EXPECT_EQ(ReadRaw(game_ / "scores.scs"), damaged);
}

// Temporary files of saves that were killed are removed at the next start; those of a running
// process and every other file stay.
TEST_F(GameWindowTest, TemporaryFilesOfKilledSavesGoAtTheNextStart) {
  // The child ends at once and is waited for, so its number belongs to a process that has existed
  // and is gone, as after a killed save.
  const pid_t gone = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  const std::string mine = std::to_string(::getpid());
  const std::string dead = std::to_string(gone);
  // The names that go: a file the game writes, ".tmp", the number of a dead process and, in some,
  // a dash with more digits.
  const std::vector<std::string> stale{"setload.qrn.tmp" + dead, "scores.scs.tmp" + dead + "-123456",
                                       "~m.mid.tmp" + dead, "keys.txt.tmp" + dead + "-1"};
  // One reason to stay per name: the process is still running, the game does not write notes.txt,
  // an x stands before the number, there is no number, and the last is the settings file itself.
  const std::vector<std::string> kept{"setload.qrn.tmp" + mine + "-5", "notes.txt.tmp" + dead,
                                      "setload.qrn.tmpx" + dead, "scores.scs.tmp", "setload.qrn"};
  for (const std::string& name : stale) WriteRaw(fs::path("game") / name, "left");
  for (const std::string& name : kept) WriteRaw(fs::path("game") / name, "kept");
  // The name matches the pattern, but it is a folder, and only files are cleared away.
  fs::create_directories(game_ / ("keys.txt.tmp" + dead + "-9"));
  Make();
  ASSERT_TRUE(window_->FormCreate());
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(game_ / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(game_ / name)) << name;
  EXPECT_TRUE(fs::is_directory(game_ / ("keys.txt.tmp" + dead + "-9")));
}

TEST_F(GameWindowTest, AGameFolderGoneUnwritableAtCloseLosesNothing) {
  WriteStored("game/setload.qrn", {"", "FullScreen:0", "Sound:0", "Midi:1", "Levels:", "speed:1"});
  const std::string before = ReadRaw(game_ / "setload.qrn");
  Make();
  ASSERT_TRUE(window_->FormCreate());
  // The folder is moved, not deleted, so the old settings file can be compared afterwards.
  fs::rename(game_, dir_ / "moved");  // nothing can be made below a regular file
  WriteRaw("game", "a file now");
  testing::internal::CaptureStderr();
  CloseAfter(50);
  const std::string errors = testing::internal::GetCapturedStderr();
  for (const char* name : {"setload.qrn", "keys.txt", "scores.scs"}) {
    EXPECT_NE(errors.find(name), std::string::npos) << errors;
  }
  EXPECT_TRUE(fake().window.closed);
  // Compared byte for byte: the failed save must not have touched the old file in its new place.
  EXPECT_EQ(ReadRaw(dir_ / "moved/setload.qrn"), before);
}

TEST_F(GameWindowTest, AReadOnlyGameFolderKeepsThePlayersFilesInTheUserFolder) {
  // The settings come from the game folder, as the user folder has none yet, and they name a set
  // that exists only in the user folder.
  WriteStored("game/setload.qrn", {"", "FullScreen:0", "Sound:1", "Midi:1", "Levels:mine", "speed:1"});
  WriteStored("user/levels/mine.lvl", SetLines("mine"));
  Make(std::nullopt, false);
  ASSERT_TRUE(window_->FormCreate());
  EXPECT_EQ(window_->levelSets().currentPath(), dir_ / "user/levels/mine.lvl");
  // Only the first 10 characters count, the length of "about mine"; the description may go on
  // after them.
  EXPECT_EQ(window_->levelSets().description().substr(0, 10), "about mine");
  EXPECT_TRUE(fs::exists(dir_ / "user/~m.mid"));
  EXPECT_FALSE(fs::exists(game_ / "~m.mid"));
  CloseAfter(50);
  EXPECT_EQ(Stored(dir_ / "user/setload.qrn")->at(4), "Levels:mine");
  EXPECT_TRUE(fs::exists(dir_ / "user/scores.scs"));
  EXPECT_TRUE(fs::exists(dir_ / "user/keys.txt"));
  EXPECT_FALSE(fs::exists(game_ / "keys.txt"));
  EXPECT_EQ(Stored(game_ / "setload.qrn")->at(4), "Levels:mine");  // untouched
}

TEST_F(GameWindowTest, AGameFromTheMenusThatCannotLoadItsNextLevelGoesBackToTheTitle) {
  // Level 1 needs no diamond: the exit opens at the first step and the hero walks into it. The
  // set holds no level 2.
  LineList set = SetLines("short", {"", "#0E"}, "TIME=002 COST=01 COSTADD=01 JUVCVOT=00 ");
  // The header, the parameter line and 20 rows make 22 lines, so the file ends with level 1.
  set.resize(22);
  // Without a settings file the game plays the set beginer, so the short set has to take that
  // name.
  WriteStored("game/levels/beginer.lvl", set);
  Make();
  ASSERT_TRUE(window_->FormCreate());
  fake().window.TapKey(vk::kEnter, 30);  // PLAY GAME
  RunFor(300);
  fake().window.TapKey(vk::kEnter, 30);  // Level 1
  RunFor(4000);                         // the intro
  ASSERT_EQ(window_->screens().state().ScreenMode, kScreenPlay);
  // Held until the end of the test, so the hero walks into the exit as soon as it is open and the
  // game asks for level 2.
  fake().input.Hold(platform::InputState::kRight);
  RunFor(3000);
  ASSERT_EQ(fake().window.errors.size(), 1u);
  EXPECT_NE(fake().window.errors[0].find("level 2"), std::string::npos) << fake().window.errors[0];
  // The failed load ends the game, not the program: the menus are back, their timer runs again,
  // and the idle event has no play to carry on with.
  EXPECT_EQ(window_->screens().state().ScreenMode, kScreenMenus);
  EXPECT_TRUE(window_->timer(1).Enabled());
  EXPECT_FALSE(window_->ApplicationEvents1Idle());  // no play in the menus
}

}  // namespace
}  // namespace quarrion::shell
