#pragma once

#include "game/shell/platform/fake/fake_audio.h"
#include "game/shell/platform/fake/fake_clock.h"
#include "game/shell/platform/fake/fake_display.h"
#include "game/shell/platform/fake/fake_input.h"
#include "game/shell/platform/fake/fake_window.h"
#include "game/shell/platform/platform.h"

namespace quarrion::platform {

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

  Platform platform() { return {window, clock, dxDraw, imageG, waveList, mp1, input}; }
};

}  // namespace quarrion::platform
