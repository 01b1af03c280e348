// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/fake/fake_window.h"

#include <algorithm>

#include "game/shell/platform/event_loop_pass.h"

namespace quarrion::platform {

// Plays scripted events through the real loop logic on a fake clock. Script keeps the events
// sorted by time, TakeDueEvents moves those that are due into queue_, and Dispatch hands each to
// the input and then to the handler. Every clock advance calls back into the window, so events
// also fall due while a handler sleeps.
FakeWindow::FakeWindow(FakeClock& clock, FakeInput& input, FakeMediaPlayer& mp1)
    : clock_(clock), input_(input), mp1_(mp1), timers_(clock) {
  // The listener captures this window's address, so the window must not move, and must outlive the
  // clock's last Advance.
  clock_.SetOnAdvance([this](std::int64_t now) { TakeDueEvents(now); });
}

void FakeWindow::Close() {
  if (closed) return;
  // Set before Closing is called, so a Close made from inside the handler returns at once.
  closed = true;
  ended_ = true;
  if (handler_ != nullptr) handler_->Closing();
}

void FakeWindow::Quit(int exitCode) {
  exitCode_ = exitCode;
  ended_ = true;
}

bool FakeWindow::PumpEvents() {
  TakeDueEvents(clock_.TickCount());
  // Key events are delivered at once; a close waits for the loop.
  std::deque<Event> rest;
  for (const Event& event : queue_) {
    if (event.kind == Kind::kClose)
      rest.push_back(event);
    else
      Dispatch(event);
  }
  queue_ = std::move(rest);
  if (handler_ != nullptr) mp1_.DeliverNotify();
  return !closeRequested_;
}

void FakeWindow::SetFullScreen(bool on) {
  if (on != fullScreen_) ++fullScreenSwitches;
  fullScreen_ = on;
}

void FakeWindow::SetScale(int scale) { scale_ = std::clamp(scale, 1, 4); }

void FakeWindow::ShowError(const std::string& caption, const std::string& text) {
  errors.push_back(caption + ": " + text);
}

int FakeWindow::RunUntil(WindowHandler& handler, std::int64_t deadline) {
  handler_ = &handler;
  if (!closed) ended_ = false;  // a loop left by Quit or a deadline may be entered again
  while (!ended_ && clock_.TickCount() < deadline) {
    TakeDueEvents(clock_.TickCount());
    while (!queue_.empty() && !ended_) {
      // Copied and popped before delivery, because handling it may advance the clock and add to
      // queue_.
      Event event = queue_.front();
      queue_.pop_front();
      Dispatch(event);
    }
    if (ended_) break;
    mp1_.DeliverNotify();
    std::int64_t wait = RunLoopPass(timers_, handler);
    // A wait of 0 asks for another pass at the same time; a negative one means no timer is
    // pending.
    if (ended_ || wait == 0) continue;
    std::int64_t wake = wait > 0 ? clock_.TickCount() + wait : std::numeric_limits<std::int64_t>::max();
    // Jumps to the earliest cause to wake: at 100 with a wait of 50, an event at 120 and a
    // deadline of 1000, the clock advances by 20.
    wake = std::min({wake, NextScriptedTime(), deadline});
    if (wake == std::numeric_limits<std::int64_t>::max()) break;  // nothing left to happen
    if (wake > clock_.TickCount()) clock_.Advance(wake - clock_.TickCount());
  }
  return ended_ ? exitCode_ : kStillRunning;
}

void FakeWindow::KeyDownAt(std::int64_t at, int key, bool shift) { Script({at, Kind::kKeyDown, key, shift}); }
void FakeWindow::KeyUpAt(std::int64_t at, int key, bool shift) { Script({at, Kind::kKeyUp, key, shift}); }
void FakeWindow::CloseAt(std::int64_t at) { Script({at, Kind::kClose, 0, false}); }

void FakeWindow::TapKey(int key, std::int64_t holdMs, bool shift) {
  PressKey(key, shift);
  KeyUpAt(clock_.TickCount() + holdMs, key, shift);
}

void FakeWindow::Script(Event event) {
  // upper_bound places the event after others of the same time, so a press and release scripted
  // for one millisecond keep their order.
  auto later = std::upper_bound(script_.begin(), script_.end(), event.at,
                                [](std::int64_t at, const Event& e) { return at < e.at; });
  script_.insert(later, event);
  // An event at or before the present time is queued now, without waiting for the clock to move.
  TakeDueEvents(clock_.TickCount());
}

void FakeWindow::TakeDueEvents(std::int64_t now) {
  while (!script_.empty() && script_.front().at <= now) {
    Event event = script_.front();
    script_.erase(script_.begin());
    // Raised when the request falls due, so a blocking screen can see it before the loop delivers
    // the close.
    if (event.kind == Kind::kClose) closeRequested_ = true;
    queue_.push_back(event);
  }
}

// The input learns of a key as its event is delivered, before the window object handles it,
// as on the real window.
void FakeWindow::Dispatch(const Event& event) {
  if (auto state = StateForKey(event.key)) {
    if (event.kind == Kind::kKeyDown) input_.Hold(*state);
    if (event.kind == Kind::kKeyUp) input_.Release(*state);
  }
  if (handler_ == nullptr) return;
  switch (event.kind) {
    case Kind::kKeyDown: handler_->KeyDown(event.key, event.shift); break;
    case Kind::kKeyUp: handler_->KeyUp(event.key, event.shift); break;
    case Kind::kClose: Close(); break;
  }
}

std::int64_t FakeWindow::NextScriptedTime() const {
  // The maximum stands for no event and drops out of the minimum taken in RunUntil.
  return script_.empty() ? std::numeric_limits<std::int64_t>::max() : script_.front().at;
}

}  // namespace quarrion::platform
