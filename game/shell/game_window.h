// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/data_paths.h"
#include "game/shell/level_sets.h"
#include "game/shell/platform/platform.h"
#include "game/shell/platform/timer.h"
#include "game/shell/play_screen.h"
#include "game/shell/replay_input.h"
#include "game/shell/scores_file.h"
#include "game/shell/screens/screen_host.h"
#include "game/shell/screens/screens.h"
#include "game/shell/settings_file.h"
#include "game/shell/sound_control.h"
#include "game/world/world.h"

namespace quarrion::shell {

// The game's main window: it owns everything the game keeps for the whole run and composes the
// objects that do the work (settings, level sets, sound and music, the world, the play screen,
// the menus and screens). Its event handlers keep the game's names: FormCreate runs start-up,
// FormClose shutdown, ApplicationEvents1Idle the frames of play; the screens' own Timer1..Timer4
// drive the menus and the high-score screen.
// The window is the world's host and the screens' host.
class GameWindow final : public platform::WindowHandler,
                         public ScreenHost,
                         public world::WorldHost {
 public:
  // testLevel: the single-level file named on the command line, if any; replay: the moves that
  // play it once instead of the keys.
  GameWindow(platform::Platform platform, DataPaths paths,
             std::unique_ptr<world::CaveRandom> random,
             std::optional<std::filesystem::path> testLevel,
             std::optional<world::MoveScript> replay = std::nullopt);
  ~GameWindow() override;

  // Start-up. False when the game cannot go on: a start-up error has been shown, or the test
  // level is unusable; the window's loop then ends with the exit code that says why.
  bool FormCreate();
  // Runs the window's loop until the game ends; returns the program's exit code.
  int Run();
  // What the game has to say about its end so far: 0, kStartFailed or kSaveFailed.
  int exitCode() const { return exitCode_; }

  // The exit code of a start that could not go on, and of a close that could not save a file.
  static constexpr int kStartFailed = 1;
  static constexpr int kSaveFailed = 3;

  // WindowHandler.
  void KeyDown(int key, bool shift) override;
  void KeyUp(int key, bool shift) override;
  bool Idle() override { return ApplicationEvents1Idle(); }
  void Closing() override { FormClose(); }
  // Alt+Enter: the FULL SCREEN choice of the setup menu, setting included.
  void ToggleFullScreenRequested() override;

  bool ApplicationEvents1Idle();
  void FormClose();

  // ScreenHost.
  platform::DXDraw& dxDraw() override { return platform_.dxDraw; }
  platform::ImageList& imageG() override { return platform_.imageG; }
  platform::Input& input() override { return platform_.input; }
  platform::Clock& clock() override { return platform_.clock; }
  // Timer1..Timer4, the screens' own.
  platform::Timer& timer(int number) { return screens_.timers().timer(number); }
  // False once the window has closed, so that a blocking screen ends at once.
  bool PumpEvents() override { return platform_.window.PumpEvents() && !closed_; }
  int FullScreen() const override { return settings_.FullScreen; }
  void SetFullScreen(int value) override { settings_.FullScreen = Byte(value); }
  int Sound() const override { return settings_.Sound; }
  void SetSound(int value) override { settings_.Sound = Byte(value); }
  int Midi() const override { return settings_.Midi; }
  void SetMidi(int value) override { settings_.Midi = Byte(value); }
  int Speed() const override { return settings_.speed; }
  void SetSpeed(int value) override { settings_.speed = Byte(value); }
  void SwitchFullScreen() override;
  void ApplyPalette() override;
  std::string CurrentSetName() const override { return levelSets_.currentName(); }
  std::string SetDescription() const override { return levelSets_.description(); }
  std::string SetAuthor() const override { return levelSets_.author(); }
  void SwitchToNextSet() override;
  void StopMusic() override { sound_.StopMusic(); }
  void PauseMusic() override { sound_.PauseMusic(); }
  void ResumeMusic() override { sound_.ResumeMusic(); }
  void OpenMenuMusic() override { sound_.OpenMenuMusic(); }
  world::World& world() override { return world_; }
  bool LoadLevel(int level) override;
  bool LoadTestLevel() override;
  void ClearPaused() override { play_.ClearPaused(); }
  void HideStatusLines() override { play_.HideStatusLines(); }
  void CloseMainWindow() override;
  bool TitleShown() override;

  // WorldHost (the sound calls serve both hosts).
  void PlaySound(int effect) override { sound_.PlaySound(effect); }
  void StartLoop(int effect) override { sound_.StartLoop(effect); }
  void ClearLoopMark(int effect) override { sound_.ClearLoopMark(effect); }
  void StopEffect(int effect) override { sound_.StopEffect(effect); }
  void StopAllSounds() override { sound_.StopAllSounds(); }
  bool IsLooping(int effect) const override { return sound_.IsLooping(effect); }
  bool SoundOn() const override { return settings_.Sound == 1; }
  void PlayLevelMusic(int level) override;
  void LineWipe() override;
  void ShowLevelIntro() override;
  void GameOver() override;
  void EscapePressed() override;
  void RankScore() override;
  void LevelLoadFailed(const Error& error) override;
  bool TestRun() const override;
  bool DemoMode() const override { return screens_.state().DemoMode != 0; }

  // For tests and the program: the parts the window composes.
  const Settings& settings() const { return settings_; }
  const LevelSets& levelSets() const { return levelSets_; }
  PlayScreen& playScreen() { return play_; }
  Screens& screens() { return screens_; }
  const DataPaths& paths() const { return paths_; }

 private:
  static std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

  bool ScreensWanted() const;
  bool StartUpFailed(const Error& error);
  bool StartEnds();
  bool LateStartFailed(const Error& error);
  bool SetUpTestRun();
  bool PlayRuns() const;
  void LeavePlayAfterLoadFailure();
  void ReportError(const std::string& what, const Error& error);
  void SaveSettings(std::vector<std::string>& notSaved);
  void SaveFile(const char* what, const std::optional<Error>& error,
                std::vector<std::string>& notSaved);
  void ReportNotSaved(const std::vector<std::string>& notSaved);
  void ReplayEnded(world::Outcome outcome);

  platform::Platform platform_;
  DataPaths paths_;
  std::optional<std::filesystem::path> testLevel_;
  std::optional<ReplayInput> replay_;
  Settings settings_;
  LevelSets levelSets_;
  world::World world_;
  SoundControl sound_;
  PlayScreen play_;
  Screens screens_;
  ScoresFile scoresFile_;
  bool closed_ = false;
  bool musicWritten_ = false;  // by this start, until they are deleted again
  bool lateStartPending_ = false;  // finished once the first title frame is on the screen
  int exitCode_ = 0;
  std::optional<Error> loadFailure_;  // a level of play that could not be loaded, until handled
};

}  // namespace quarrion::shell
