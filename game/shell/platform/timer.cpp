// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/timer.h"

#include <algorithm>

namespace quarrion::platform {

void Timer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) {
    enabled_ = true;
    Restart();
  }
  enabled_ = enabled;
}

void Timer::EnableDueNow() {
  SetEnabled(true);
  if (clock_ != nullptr) due_ = clock_->TickCount();
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  if (enabled_) Restart();
}

void Timer::Restart() {
  ++restarts_;
  if (clock_ != nullptr) due_ = clock_->TickCount() + interval_;
}

void TimerSchedule::Add(Timer& timer) {
  timer.clock_ = &clock_;
  timer.Restart();
  timers_.push_back(&timer);
}

bool TimerSchedule::RunDue() {
  bool ran = false;
  for (Timer* timer : timers_) {
    if (!timer->enabled_ || clock_.TickCount() < timer->due_) continue;
    ran = true;
    const std::int64_t due = timer->due_;
    const int restarts = timer->restarts_;
    if (timer->onTimer_) timer->onTimer_();
    if (timer->restarts_ != restarts) continue;  // the handler restarted its own timer
    // Keep the period when the handler finished in time; after an overrun (or a blocking screen
    // inside the handler) wait a whole interval from now.
    const std::int64_t now = clock_.TickCount();
    const std::int64_t next = due + timer->interval_;
    timer->due_ = next > now ? next : now + timer->interval_;
  }
  return ran;
}

std::int64_t TimerSchedule::WaitTime() const {
  std::int64_t wait = -1;
  for (const Timer* timer : timers_) {
    if (!timer->enabled_) continue;
    std::int64_t left = std::max<std::int64_t>(0, timer->due_ - clock_.TickCount());
    wait = wait < 0 ? left : std::min(wait, left);
  }
  return wait;
}

}  // namespace quarrion::platform
