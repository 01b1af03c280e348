#pragma once

#include <cstdint>

namespace quarrion::platform {

// The system's millisecond tick count and a sleep. Frame waits and timers measure with it, so
// tests can run the game on a scripted clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t TickCount() const = 0;  // milliseconds since an arbitrary start
  virtual void Sleep(int ms) = 0;
};

}  // namespace quarrion::platform
