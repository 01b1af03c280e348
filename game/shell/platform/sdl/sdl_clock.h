// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/shell/platform/clock.h"

namespace quarrion::platform {

// The clock interface on SDL's timers; it has no data members, and waiting blocks the calling
// thread.
class SdlClock : public Clock {
 public:
  std::int64_t TickCount() const override;
  void Sleep(int ms) override;
  std::int64_t TickMicroseconds() const override;
  void Yield() override;
};

}  // namespace quarrion::platform
