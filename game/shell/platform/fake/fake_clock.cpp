// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/fake/fake_clock.h"

namespace quarrion::platform {

// Sleeping moves time at once through Advance, which tells the listener after now_ has changed.
void FakeClock::Sleep(int ms) {
  ++sleeps;
  slept += ms;
  Advance(ms);
}

void FakeClock::Advance(std::int64_t ms) {
  now_ += ms;
  if (onAdvance_) onAdvance_(now_);
}

}  // namespace quarrion::platform
