// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/fake/fake_input.h"

namespace quarrion::platform {

// Keeps held_ and the latch in step. The latch hears only real changes, so holding a held state
// adds no second press.
void FakeInput::Hold(InputState state) {
  if (Held(state)) return;
  held_[static_cast<std::size_t>(state)] = true;
  latch_.Pressed(state);
}

void FakeInput::Release(InputState state) {
  if (!Held(state)) return;
  held_[static_cast<std::size_t>(state)] = false;
  latch_.Released(state);
}

}  // namespace quarrion::platform
