// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/event_loop_pass.h"

namespace quarrion::platform {

std::int64_t RunLoopPass(TimerSchedule& timers, WindowHandler& handler) {
  if (timers.RunDue()) return 0;
  if (handler.Idle()) return 0;  // unfinished idle work: spin
  return timers.WaitTime();
}

}  // namespace quarrion::platform
