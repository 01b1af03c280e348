// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/platform/fake/fake_platform.h"
#include "game/shell/platform/virtual_keys.h"
#include "game/shell/screens/screens.h"
#include "game/world/recording_host.h"
#include "game/world/world.h"

namespace quarrion::shell::test {

// The screens on the fake platform, with a main window around them that does what the game's
// does and writes its calls into `calls`: "sound 9" (only while Sound is on, as the real sound
// layer), "stopall", "clearloop 12", "music stop|pause|resume|menu", "levelmusic 2", "fullscreen",
// "nextset", "load 10", "loadtest", "palette", "unpause", "hidestatus", "close".
// The screens' own Timer1..Timer4 run from the fake window's loop; its key events reach
// FormKeyDown/FormKeyUp.
class ScreensRig : public ScreenHost, public platform::WindowHandler {
 public:
  ScreensRig();

  // Runs the loop for `ms` of the fake clock.
  void RunFor(std::int64_t ms);
  // A key pressed now and released `holdMs` later, then the loop runs until `settleMs` after the
  // press.
  void Tap(int key, std::int64_t holdMs = 30, std::int64_t settleMs = 150, bool shift = false);
  std::int64_t Now() const { return fake.clock.TickCount(); }
  // The calls since the last TakeCalls, joined by ", ".
  std::string TakeCalls();
  bool TimerOn(int number) const { return screens.timers().timer(number).Enabled(); }
  platform::Timer& timer(int number) { return screens.timers().timer(number); }
  // Every text the canvas wrote since the last TakeTexts ("x y text").
  std::vector<std::string> TakeTexts();

  // ScreenHost.
  platform::DXDraw& dxDraw() override { return fake.dxDraw; }
  platform::ImageList& imageG() override { return fake.imageG; }
  platform::Input& input() override { return fake.input; }
  platform::Clock& clock() override { return fake.clock; }
  bool PumpEvents() override { return fake.window.PumpEvents() && !fake.window.closed; }
  int FullScreen() const override { return fullScreen; }
  void SetFullScreen(int value) override { fullScreen = value; }
  int Sound() const override { return sound; }
  void SetSound(int value) override { sound = value; }
  int Midi() const override { return midi; }
  void SetMidi(int value) override { midi = value; }
  int Speed() const override { return speed; }
  void SetSpeed(int value) override { speed = value; }
  void SwitchFullScreen() override { Call("fullscreen"); }
  void ApplyPalette() override { Call("palette"); }
  std::string CurrentSetName() const override { return "Beginer"; }
  std::string SetDescription() const override { return "First steps"; }
  std::string SetAuthor() const override { return "Quarrion team"; }
  void SwitchToNextSet() override { Call("nextset"); }
  void PlaySound(int effect) override;
  void StopAllSounds() override { Call("stopall"); }
  void ClearLoopMark(int effect) override { Call("clearloop " + std::to_string(effect)); }
  void StopMusic() override { Call("music stop"); }
  void PauseMusic() override { Call("music pause"); }
  void ResumeMusic() override { Call("music resume"); }
  void OpenMenuMusic() override { Call("music menu"); }
  void PlayLevelMusic(int level) override { Call("levelmusic " + std::to_string(level)); }
  world::World& world() override { return world_; }
  bool LoadLevel(int level) override;
  bool LoadTestLevel() override;
  void ClearPaused() override { Call("unpause"); }
  void HideStatusLines() override { Call("hidestatus"); }
  void CloseMainWindow() override;
  bool TitleShown() override { return true; }

  // WindowHandler.
  void KeyDown(int key, bool shift) override { screens.FormKeyDown(key, shift); }
  void KeyUp(int, bool) override { screens.FormKeyUp(); }
  bool Idle() override { return false; }
  void Closing() override {}
  void ToggleFullScreenRequested() override {}

  int fullScreen = 0;
  int sound = 1;
  int midi = 1;
  int speed = 2;
  bool loadSucceeds = true;

  platform::FakePlatform fake;

 private:
  void Call(std::string call) { calls_.push_back(std::move(call)); }

  world::RecordingHost worldHost_;
  world::World world_{worldHost_, std::make_unique<world::Mt19937Random>(1)};
  std::vector<std::string> calls_;

 public:
  Screens screens{*this};  // built last: it holds references into the rig
};

}  // namespace quarrion::shell::test
