// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/shell/platform/clock.h"
#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/image_list.h"
#include "game/shell/platform/input.h"
#include "game/shell/platform/late_start.h"
#include "game/shell/platform/media_player.h"
#include "game/shell/platform/wave_list.h"
#include "game/shell/platform/window.h"

namespace quarrion::platform {

// The services the game shell runs on, owned by a backend (SDL for the game, the fake for tests)
// that outlives the shell.
struct Platform {
  Window& window;
  Clock& clock;
  DXDraw& dxDraw;
  ImageList& imageG;
  WaveList& waveList;
  MediaPlayer& mp1;
  Input& input;
  LateStart& lateStart;
};

}  // namespace quarrion::platform
