// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/shell/platform/fake/fake_audio.h"
#include "game/shell/platform/fake/fake_clock.h"
#include "game/shell/platform/fake/fake_display.h"
#include "game/shell/platform/fake/fake_input.h"
#include "game/shell/platform/fake/fake_window.h"
#include "game/shell/platform/platform.h"

namespace quarrion::platform {

// A late start that takes no time and fails only when a test says so.
struct FakeLateStart final : LateStart {
  std::optional<Error> Finish() override {
    if (++calls > 1) return std::nullopt;
    return failure;
  }
  std::optional<Error> failure;
  int calls = 0;
};

// Every fake service, wired together, for unit tests of the shell: `platform()` is what the
// shell takes; the members are what the test scripts and inspects.
struct FakePlatform {
  FakeClock clock;
  FakeInput input;
  FakeMediaPlayer mp1;
  FakeWindow window{clock, input, mp1};
  FakeDXDraw dxDraw;
  FakeImageList imageG;
  FakeWaveList waveList;
  FakeLateStart lateStart;

  Platform platform() { return {window, clock, dxDraw, imageG, waveList, mp1, input, lateStart}; }
};

}  // namespace quarrion::platform
