// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/platform/timer.h"

namespace quarrion::shell {

// A screen driven by one of the main window's interval timers. Enter starts its ticks and Leave
// stops them; its timer calls Tick; while it runs, the menu keys' confirm and Escape act on it.
class TimedScreen {
 public:
  virtual ~TimedScreen() = default;
  virtual void Tick() = 0;
  virtual void Confirm() {}
  virtual void Escape() {}

  void Enter() { timer_->SetEnabled(true); }
  void EnterDueNow() { timer_->EnableDueNow(); }  // the first tick comes at once
  void Leave() { timer_->SetEnabled(false); }
  bool Running() const { return timer_->Enabled(); }

 private:
  friend class ScreenTimers;
  platform::Timer* timer_ = nullptr;  // its row's timer, given by the ScreenTimers
};

// One row of the table of timed screens: the timer by its number (Timer1..Timer4), its interval
// and the screen it drives.
struct TimedScreenRow {
  int timer;
  int intervalMs;
  TimedScreen& screen;
};

// The timers of the timed screens, made from their table: one timer per row, its handler the
// row's Tick. The main window registers them with its loop; the screens enter and leave, at most
// one running at a time. Built after the screens of its rows, which it gives their timers.
class ScreenTimers {
 public:
  explicit ScreenTimers(std::vector<TimedScreenRow> rows);
  ScreenTimers(const ScreenTimers&) = delete;
  ScreenTimers& operator=(const ScreenTimers&) = delete;

  // Timer `number` of the table and its screen; a number no row has is a fault of the caller
  // (std::out_of_range).
  platform::Timer& timer(int number);
  const platform::Timer& timer(int number) const;
  TimedScreen& screen(int number) { return rows_[IndexOf(number)].screen; }

  // The screen that runs, the first in the table's order; none while none does.
  TimedScreen* Current();

  // Every timer, for the window's loop.
  std::vector<platform::Timer>& all() { return timers_; }

 private:
  std::size_t IndexOf(int number) const;

  std::vector<TimedScreenRow> rows_;
  std::vector<platform::Timer> timers_;  // one per row, in row order; never resized
};

}  // namespace quarrion::shell
