// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/game_window.h"

#include <iostream>

#include "common/atomic_file.h"
#include "common/scramble_codec.h"
#include "game/shell/music_files.h"
#include "game/shell/screens/full_screen_choice.h"

namespace quarrion::shell {
namespace {

constexpr const char* kCaption = "Quarrion";
constexpr const char* kScoresFile = ScoresFile::kFileName;
constexpr const char* kKeyFile = "keys.txt";
constexpr std::size_t kSingleLevelLines = 22;
constexpr int kFrozenPlayPollMs = 10;

}  // namespace

GameWindow::GameWindow(platform::Platform platform, DataPaths paths,
                       std::unique_ptr<world::CaveRandom> random,
                       std::optional<std::filesystem::path> testLevel,
                       std::optional<world::MoveScript> replay)
    : platform_(platform),
      paths_(std::move(paths)),
      testLevel_(std::move(testLevel)),
      levelSets_(paths_.LevelFolders(), paths_.ShippedLevelsFolder()),
      world_(*this, std::move(random)),
      sound_(platform.waveList, platform.mp1, settings_, paths_.WriteFolder()),
      play_(platform.dxDraw, platform.imageG, platform.input, platform.clock, world_, settings_),
      screens_(*this) {
  for (platform::Timer& t : screens_.timers().all()) platform_.window.AddTimer(t);
  platform_.mp1.SetOnNotify([this] { sound_.OnNotify(); });
  play_.SetPlayLeft([this] { return closed_ || loadFailure_.has_value(); });
  if (replay) {
    // One attempt only: the outcome check takes no life and loads nothing, the window closes.
    replay_.emplace(std::move(*replay));
    exitCode_ = 1;  // until the level is finished: Escape or a closed window ends a replay unfinished
    world_.SetStopAtOutcome(true);
    play_.SetReplay(&*replay_, [this](world::Outcome outcome) { ReplayEnded(outcome); });
  }
}

GameWindow::~GameWindow() = default;

int GameWindow::Run() {
  if (!FormCreate()) return exitCode_;
  const int loopExit = platform_.window.Run(*this);
  return replay_ || exitCode_ != 0 ? exitCode_ : loopExit;
}

// Start-up, in the game's order. The status line, the view and the counters start at their
// initial values with the objects that hold them.
bool GameWindow::FormCreate() {
  platform_.window.SetCaption(kCaption);
  ScreenState& state = screens_.state();

  settings_ = ReadSettings(LoadSettingsLines(paths_.ReadPath(kSettingsFileName)));
  platform_.window.SetScale(settings_.WindowScale());
  levelSets_.ChooseCurrent(settings_.Levels);
  scoresFile_ = ScoresFile::Read(paths_.ReadPath(kScoresFile));
  screens_.highScores() = scoresFile_.table();

  if (auto error = paths_.PrepareWriteFolder()) return StartUpFailed(*error);
  std::vector<std::string_view> ourFiles = MusicFileNames();
  ourFiles.insert(ourFiles.end(), {kSettingsFileName, kScoresFile, ScoresFile::kDamagedFileName, kKeyFile});
  RemoveStaleTemporaryFiles(paths_.WriteFolder(), ourFiles);
  if (auto error = WriteMusicFiles(paths_.WriteFolder())) return StartUpFailed(*error);
  musicWritten_ = true;
  sound_.SetStartVolumes();

  Expected<LineList> set = levelSets_.LoadCurrent();
  if (!set) return StartUpFailed(set.error());
  world_.SetLevelLines(std::move(*set), levelSets_.currentPath().string());

  state.ScreenMode = kScreenMenus;
  ApplyPalette();
  state.MenuCursor = 1;
  world_.state().MenuDirection = 0;

  if (testLevel_ && !SetUpTestRun()) return false;
  // The sound device and the effects, and opening a track (which loads the synthesiser's sound
  // font, a tenth of a second), wait until the first title frame is on the screen, so the window
  // does not stay empty meanwhile. A test run, whose first tick plays the level at once, has
  // them here, and opens the menu track as ever (not played: Midi is 0 until the level starts)
  // so that its first tick can replace it with the level's track.
  if (TestRun()) {
    if (auto error = platform_.lateStart.Finish()) return StartUpFailed(*error);
    sound_.OpenMenuMusic();
  } else {
    lateStartPending_ = true;
  }
  if (settings_.FullScreen == 0) state.FullScreenApplied = -1;
  // The title comes as soon as start-up is done; the ticks after it keep their 20 ms.
  screens_.timers().screen(kTitleTimer).EnterDueNow();
  return true;
}

bool GameWindow::TitleShown() {
  if (!lateStartPending_) return !closed_;
  lateStartPending_ = false;
  if (auto error = platform_.lateStart.Finish()) return LateStartFailed(*error);
  sound_.OpenMenuMusic();
  return true;
}

// A test level that cannot be read or is not one level block ends the program before the window
// loop starts, without the shutdown: nothing is saved.
bool GameWindow::SetUpTestRun() {
  Expected<LineList> lines = LoadDecoded(*testLevel_);
  if (!lines || lines->size() != kSingleLevelLines) {
    // A read error names its file already.
    std::cerr << "Quarrgame: "
              << (lines ? testLevel_->string() + ": not a single level (" +
                              std::to_string(lines->size()) + " lines, 22 expected)"
                        : lines.error().message)
              << '\n';
    return StartEnds();
  }
  world_.SetLevelLines(std::move(*lines), testLevel_->string());
  screens_.state().TestRun = kTestRunOn;
  settings_.Midi = 0;
  return true;
}

// The music files go before the message, as they exist only while the game runs: a player may
// well end the program from the task bar while the message is up.
bool GameWindow::StartUpFailed(const Error& error) {
  StartEnds();
  platform_.window.ShowError(kCaption, "The game cannot start:\n" + error.message);
  return false;
}

// A start that goes no further takes back the music files it wrote.
bool GameWindow::StartEnds() {
  if (musicWritten_) DeleteMusicFiles(paths_.WriteFolder());
  musicWritten_ = false;
  exitCode_ = kStartFailed;
  return false;
}

// The same failure once the title is on the screen: the loop ends at once, without the shutdown,
// so nothing is saved.
bool GameWindow::LateStartFailed(const Error& error) {
  closed_ = true;
  screens_.timers().screen(kTitleTimer).Leave();
  StartUpFailed(error);
  platform_.window.Quit(kStartFailed);
  return false;
}

// Play runs while a game is played, and through a test run once its wait screen has started it.
bool GameWindow::PlayRuns() const {
  const ScreenState& state = screens_.state();
  return state.ScreenMode == kScreenPlay ||
         (state.TestRun == kTestRunOn && state.ScreenMode != kScreenMenus);
}

// Idle work is unfinished only while play runs; the menus wait for their timers. A surface that
// cannot be drawn (a minimised window) freezes play: the loop then looks again every few
// milliseconds instead of spinning.
bool GameWindow::ApplicationEvents1Idle() {
  if (closed_ || !PlayRuns()) return false;
  if (!platform_.dxDraw.CanDraw()) {
    platform_.clock.Sleep(kFrozenPlayPollMs);
    return true;
  }
  play_.RunFrame();
  if (loadFailure_) LeavePlayAfterLoadFailure();
  return true;
}

void GameWindow::LevelLoadFailed(const Error& error) {
  if (!loadFailure_) loadFailure_ = error;
}

// The outcome check goes on after the game has ended in its midst: a test run that closed the
// window shows nothing more, and a level that could not be loaded is not introduced or given
// music until the failure is handled.
bool GameWindow::ScreensWanted() const { return !closed_ && !loadFailure_; }

void GameWindow::LineWipe() {
  if (ScreensWanted()) screens_.LineWipe();
}

void GameWindow::ShowLevelIntro() {
  if (ScreensWanted()) screens_.ShowLevelIntro();
}

void GameWindow::GameOver() {
  if (!closed_) screens_.GameOver();
}

void GameWindow::EscapePressed() {
  if (!closed_) screens_.EscapePressed();
}

void GameWindow::RankScore() {
  if (!closed_) screens_.RankScore();
}

void GameWindow::PlayLevelMusic(int level) {
  if (ScreensWanted()) sound_.PlayLevelMusic(level);
}

// A level of the set that cannot be loaded any more ends the game, so that no hero is left in a
// level that cannot restart: back to the title, or, in a test run, the program closes.
void GameWindow::LeavePlayAfterLoadFailure() {
  const Error error = *loadFailure_;
  loadFailure_.reset();
  ReportError("The level cannot be loaded", error);
  if (TestRun()) {
    CloseMainWindow();
  } else {
    screens_.ReturnToTitle();
  }
}

void GameWindow::ReportError(const std::string& what, const Error& error) {
  platform_.window.ShowError(kCaption, what + ":\n" + error.message);
}

bool GameWindow::LoadLevel(int level) {
  if (auto error = world_.LoadLevel(level)) {
    ReportError("The level cannot be loaded", *error);
    return false;
  }
  return true;
}

bool GameWindow::LoadTestLevel() {
  if (auto error = world_.LoadTestLevel()) {
    ReportError("The level cannot be loaded", *error);
    return false;
  }
  return true;
}

bool GameWindow::TestRun() const { return screens_.state().TestRun == kTestRunOn; }

void GameWindow::KeyDown(int key, bool shift) { screens_.FormKeyDown(key, shift); }

void GameWindow::KeyUp(int, bool) { screens_.FormKeyUp(); }

void GameWindow::ToggleFullScreenRequested() { ChooseFullScreen(*this); }

void GameWindow::SwitchFullScreen() { platform_.window.SetFullScreen(!platform_.window.FullScreen()); }

void GameWindow::ApplyPalette() { platform_.dxDraw.SetPalette(platform_.imageG.BuildPalette()); }

// The new set's levels replace the loaded ones, and its demo input starts empty.
void GameWindow::SwitchToNextSet() {
  LevelSets::Switch result = levelSets_.SwitchToNext();
  if (result.error) std::cerr << "Quarrgame: " << result.error->message << '\n';
  if (result.lines) {
    world_.SetLevelLines(std::move(*result.lines), levelSets_.currentPath().string());
    world_.demoInput().Clear();
  }
  PlaySound(result.sound);
}

void GameWindow::CloseMainWindow() { platform_.window.Close(); }

void GameWindow::ReplayEnded(world::Outcome outcome) {
  std::cout << ReplayInput::OutcomeLine(outcome) << std::endl;
  exitCode_ = ReplayInput::ExitStatus(outcome);
  CloseMainWindow();
}

// Shutdown, once, in the game's order. A file that cannot be saved is reported and the next one
// is still tried; the old file stays as it was. The files not saved are named once more in one
// message box, and the game then ends with kSaveFailed.
void GameWindow::FormClose() {
  if (closed_) return;
  closed_ = true;
  DeleteMusicFiles(paths_.WriteFolder());
  musicWritten_ = false;
  if (platform_.window.FullScreen()) platform_.window.SetFullScreen(false);
  std::vector<std::string> notSaved;
  SaveSettings(notSaved);
  SaveFile(kKeyFile, SaveLineList(paths_.WritePath(kKeyFile), world_.KeyFileLines()), notSaved);
  SaveFile(kScoresFile, scoresFile_.Write(screens_.highScores(), paths_.WritePath(kScoresFile)),
           notSaved);
  if (!notSaved.empty()) ReportNotSaved(notSaved);
}

void GameWindow::SaveSettings(std::vector<std::string>& notSaved) {
  const LineList lines = SettingsToSave(LoadSettingsLines(paths_.ReadPath(kSettingsFileName)),
                                        settings_, SetNameOfPath(levelSets_.currentPath().string()));
  SaveFile(kSettingsFileName, SaveEncoded(paths_.WritePath(kSettingsFileName), lines), notSaved);
}

// The error names the file it is about.
void GameWindow::SaveFile(const char* what, const std::optional<Error>& error,
                          std::vector<std::string>& notSaved) {
  if (!error) return;
  std::cerr << "Quarrgame: not saved: " << error->message << '\n';
  notSaved.push_back(paths_.WritePath(what).string());
}

void GameWindow::ReportNotSaved(const std::vector<std::string>& notSaved) {
  std::string text = "These files could not be saved:";
  for (const std::string& file : notSaved) text += "\n" + file;
  platform_.window.ShowError(kCaption, text);
  exitCode_ = kSaveFailed;
}

}  // namespace quarrion::shell
