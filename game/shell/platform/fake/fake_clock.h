// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "game/shell/platform/clock.h"

namespace quarrion::platform {

// A clock that moves only when told to, or by the program's own sleeps. `sleeps` counts the
// sleep calls and `slept` their milliseconds, so frame waits can be checked.
class FakeClock : public Clock {
 public:
  std::int64_t TickCount() const override { return now_; }
  void Sleep(int ms) override;

  void Advance(std::int64_t ms);
  // Extra time every TickCount reading would cost on a real machine is not modelled; a test that
  // wants drawing to take time advances the clock itself.
  void SetOnAdvance(std::function<void(std::int64_t now)> listener) { onAdvance_ = std::move(listener); }

  int sleeps = 0;
  std::int64_t slept = 0;

 private:
  std::int64_t now_ = 0;
  std::function<void(std::int64_t)> onAdvance_;
};

}  // namespace quarrion::platform
