// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/shell/play_view.h"
#include "game/shell/platform/clock.h"
#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/image_list.h"
#include "game/shell/platform/input.h"
#include "game/shell/replay_input.h"
#include "game/shell/settings_file.h"
#include "game/world/world.h"

namespace quarrion::shell {

// The play screen and its frame routine. Each RunFrame reads the keys, advances the world on
// every eighth frame unless paused, draws the visible cave and the two status lines, presents
// them, moves the view after the hero, adds the exit time bonus, waits out the least frame time
// of the speed setting and awards extra lives, in that order.
class PlayScreen {
 public:
  static constexpr int kStatusTopShown = 3;
  static constexpr int kStatusBottomShown = 455;

  PlayScreen(platform::DXDraw& dxDraw, platform::ImageList& images, platform::Input& input,
             platform::Clock& clock, world::World& world, const Settings& settings);

  // Asked after the keys are read and after the world update: true when play has been left in
  // the meantime (the window closed, or a level could not be loaded), which ends the frame there.
  void SetPlayLeft(std::function<bool()> playLeft) { playLeft_ = std::move(playLeft); }
  // A replay: the held keys come from it, and the outcome of the level is handed on.
  void SetReplay(const ReplayInput* replay, std::function<void(world::Outcome)> levelEnded) {
    replay_ = replay;
    levelEnded_ = std::move(levelEnded);
  }

  void RunFrame();

  void ClearPaused() { Paused = 0; }
  // At every level intro: the status lines go off screen and slide back in.
  void HideStatusLines() {
    StatusTopY = -30;
    StatusBottomY = 490;
  }

  // The frame routine's state, named as the game names it.
  int FramePhase = 0;  // 0..7, never reset
  std::uint8_t Paused = 0;
  bool StatusShown = true;
  int StatusTopY = kStatusTopShown;
  int StatusBottomY = kStatusBottomShown;
  PlayView view;

 private:
  void ReadInput();
  void DrawCave();
  void DrawStatusLine();
  void SlideStatusLine();
  void WaitOutFrame(std::int64_t startMicroseconds);

  platform::DXDraw& dxDraw_;
  platform::ImageList& images_;
  platform::Input& input_;
  platform::Clock& clock_;
  world::World& world_;
  const Settings& settings_;
  std::function<bool()> playLeft_;
  const ReplayInput* replay_ = nullptr;
  std::function<void(world::Outcome)> levelEnded_;
};

// The least time of a frame for a speed setting: 15, 13 or 10 ms for 1, 2 and 3; none otherwise.
int FrameMilliseconds(int speed);

// A number in decimal, padded on the left with "0" to at least `width` digits.
std::string ZeroPadded(std::int32_t number, int width);

}  // namespace quarrion::shell
