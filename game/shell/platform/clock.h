// SPDX-License-Identifier: GPL-3.0-or-later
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

  // The same clock in microseconds, for waits that must end close to their deadline. A clock
  // that only counts milliseconds gives those, and its Yield sleeps one.
  virtual std::int64_t TickMicroseconds() const { return TickCount() * 1000; }
  // Gives the processor away briefly, for less than a millisecond where the system allows it.
  virtual void Yield() { Sleep(1); }
};

}  // namespace quarrion::platform
