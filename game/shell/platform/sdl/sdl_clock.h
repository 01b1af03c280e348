/*
 * Declares the clock that takes its time and its waits from SDL.
 */
#pragma once

#include "game/shell/platform/clock.h"

namespace quarrion::platform {

class SdlClock : public Clock {
 public:
  std::int64_t TickCount() const override;
  void Sleep(int ms) override;
};

}  // namespace quarrion::platform
