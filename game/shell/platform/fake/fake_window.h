// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "game/shell/platform/fake/fake_audio.h"
#include "game/shell/platform/fake/fake_clock.h"
#include "game/shell/platform/fake/fake_input.h"
#include "game/shell/platform/window.h"

namespace quarrion::platform {

// A window whose events come from a script of timed key presses and releases and close
// requests. When the clock reaches a scripted time the event is queued; the loop (or PumpEvents,
// in a blocking screen) delivers it, first to the input's state, then to the window object, as
// the real window does. The loop is the real pass logic; where the real one would wait, the fake
// moves the clock on to the next timer or scripted event.
class FakeWindow : public Window {
 public:
  FakeWindow(FakeClock& clock, FakeInput& input, FakeMediaPlayer& mp1);

  void AddTimer(Timer& timer) override { timers_.Add(timer); }
  int Run(WindowHandler& handler) override { return RunUntil(handler, std::numeric_limits<std::int64_t>::max()); }
  void Close() override;
  void Quit(int exitCode) override;
  bool PumpEvents() override;
  bool CloseRequested() const override { return closeRequested_; }

  void SetCaption(const std::string& caption) override { this->caption = caption; }
  bool FullScreen() const override { return fullScreen_; }
  void SetFullScreen(bool on) override;
  void SetScale(int scale) override;
  int Scale() const override { return scale_; }
  bool Minimised() const override { return minimised; }
  void ShowError(const std::string& caption, const std::string& text) override;

  // Runs the loop until the window closes, Quit is called, the clock reaches `deadline`, or
  // nothing is left to happen (no timer enabled, no idle work, no scripted event). Returns the
  // exit code, kStillRunning when it stopped for the deadline or for lack of anything to do.
  static constexpr int kStillRunning = -1;
  int RunUntil(WindowHandler& handler, std::int64_t deadline);

  // The script, at clock times in milliseconds (now when `at` is omitted).
  void KeyDownAt(std::int64_t at, int key, bool shift = false);
  void KeyUpAt(std::int64_t at, int key, bool shift = false);
  void CloseAt(std::int64_t at);
  void PressKey(int key, bool shift = false) { KeyDownAt(clock_.TickCount(), key, shift); }
  void ReleaseKey(int key, bool shift = false) { KeyUpAt(clock_.TickCount(), key, shift); }
  // Down now, up `holdMs` later.
  void TapKey(int key, std::int64_t holdMs, bool shift = false);

  std::string caption;
  bool minimised = false;
  int fullScreenSwitches = 0;
  std::vector<std::string> errors;  // "caption: text" of every message box
  bool closed = false;

 private:
  enum class Kind { kKeyDown, kKeyUp, kClose };
  struct Event {
    std::int64_t at = 0;
    Kind kind = Kind::kKeyDown;
    int key = 0;
    bool shift = false;
  };
  void Script(Event event);
  void TakeDueEvents(std::int64_t now);
  void Dispatch(const Event& event);
  std::int64_t NextScriptedTime() const;

  FakeClock& clock_;
  FakeInput& input_;
  FakeMediaPlayer& mp1_;
  TimerSchedule timers_;
  WindowHandler* handler_ = nullptr;
  std::vector<Event> script_;  // sorted by time
  std::deque<Event> queue_;
  bool closeRequested_ = false;
  bool ended_ = false;
  int exitCode_ = 0;
  bool fullScreen_ = false;
  int scale_ = 1;
};

}  // namespace quarrion::platform
