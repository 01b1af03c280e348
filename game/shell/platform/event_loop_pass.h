// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/shell/platform/timer.h"
#include "game/shell/platform/window.h"

namespace quarrion::platform {

// One pass of the main window's loop after the pending window events have been handled: due
// timers run once each; when none was due the idle handler runs. Returns how long the loop may
// now wait for an event: 0 to go round at once, -1 for as long as it takes, else milliseconds
// until the next timer is due.
std::int64_t RunLoopPass(TimerSchedule& timers, WindowHandler& handler);

}  // namespace quarrion::platform
