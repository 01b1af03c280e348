// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/shell/platform/clock.h"

namespace quarrion::platform {

// An interval timer of the main window (Timer1..Timer4): an enabled flag, an interval and a
// handler. Enabling it, or changing its interval while enabled, starts the interval from now.
// A due timer runs its handler once and then waits a whole interval again: a handler that
// overran, or a blocking screen that held the loop, never causes a burst of catch-up calls.
class Timer {
 public:
  explicit Timer(int intervalMs = 1000) : interval_(intervalMs) {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enables the timer with its first tick due at once, the next ones an interval apart.
  void EnableDueNow();
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  void SetOnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }

 private:
  friend class TimerSchedule;
  void Restart();

  bool enabled_ = false;
  int interval_;
  std::function<void()> onTimer_;
  const Clock* clock_ = nullptr;  // set when the timer joins a schedule
  std::int64_t due_ = 0;
  int restarts_ = 0;
};

// The timers an event loop looks after. The loop owns no timer: the window object that holds
// Timer1..Timer4 adds them once.
class TimerSchedule {
 public:
  explicit TimerSchedule(const Clock& clock) : clock_(clock) {}

  void Add(Timer& timer);

  // Runs the handler of every enabled timer that is due now, once each. Returns whether any ran.
  bool RunDue();

  // Milliseconds until the next enabled timer is due (0 when one is due now), or -1 when no timer
  // is enabled.
  std::int64_t WaitTime() const;

 private:
  const Clock& clock_;
  std::vector<Timer*> timers_;
};

}  // namespace quarrion::platform
