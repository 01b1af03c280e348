// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/shell/platform/input.h"

namespace quarrion::platform {

// The bookkeeping behind every Input: what each state's devices say, what was pressed since the
// last Update, and which states the program removed. Devices report presses and releases as
// they happen (from the event stream, in order) and the held state when polled; Update folds
// them into one answer per state, so a press seen both as an event and as held acts once.
class InputLatch {
 public:
  // A key or button giving `state` went down or up, in the order the system delivered them.
  void Pressed(InputState state);
  void Released(InputState state);

  // Folds what happened since the last Update with `held` (the devices' state now).
  void Update(const std::array<bool, kInputStateCount>& held);
  bool Down(InputState state) const;
  // Went down between the last two Updates, and not removed.
  bool NewPress(InputState state) const;
  void Remove(InputState state);
  // A press that belongs to a chord the window handles itself (Alt+Enter): it gives no state
  // until released.
  void Ignore(InputState state);

 private:
  struct Entry {
    bool down = false;         // answer as of the last Update
    bool pressed = false;      // a fresh press folded in by the last Update
    bool tapped = false;       // went down since the last Update
    bool removed = false;      // taken out by the program, until released
    bool releasedSince = false;  // went up since the last Update
  };
  std::array<Entry, kInputStateCount> entries_{};
};

}  // namespace quarrion::platform
