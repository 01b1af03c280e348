// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/timed_screens.h"

#include <stdexcept>
#include <string>

namespace quarrion::shell {

// Turns the table of timed screens into one timer per row, links screen and timer both ways, and
// finds either by timer number or by which screen is running. A tick goes from the timer to its
// screen's Tick, and the screen starts or stops that same timer through the pointer it is given
// here.
ScreenTimers::ScreenTimers(std::vector<TimedScreenRow> rows) : rows_(std::move(rows)) {
  // The screens keep pointers to the elements, so the vector must not reallocate while it is
  // filled.
  timers_.reserve(rows_.size());
  for (const TimedScreenRow& row : rows_) {
    platform::Timer& timer = timers_.emplace_back(row.intervalMs);
    // Captures the screen itself, not the row, so the screen must outlive its timer.
    timer.SetOnTimer([&screen = row.screen] { screen.Tick(); });
    row.screen.timer_ = &timer;
  }
}

std::size_t ScreenTimers::IndexOf(int number) const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].timer == number) return i;
  }
  throw std::out_of_range("no timed screen on Timer" + std::to_string(number));
}

platform::Timer& ScreenTimers::timer(int number) { return timers_[IndexOf(number)]; }
const platform::Timer& ScreenTimers::timer(int number) const { return timers_[IndexOf(number)]; }

TimedScreen* ScreenTimers::Current() {
  for (const TimedScreenRow& row : rows_) {
    if (row.screen.Running()) return &row.screen;
  }
  return nullptr;
}

}  // namespace quarrion::shell
