// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/replay_input.h"

namespace quarrion::shell {

void ReplayInput::Apply(std::int64_t step, world::KeyStates& keys) const {
  const world::KeyStates held = world::HeldKeysOfCode(moves_.CodeAt(step));
  keys.up = held.up;
  keys.down = held.down;
  keys.left = held.left;
  keys.right = held.right;
  keys.grab = held.grab;
  keys.tapped = held.tapped;  // the moves alone steer: a key the player taps plays no part
}

const char* ReplayInput::OutcomeLine(world::Outcome outcome) {
  switch (outcome) {
    case world::Outcome::Finished: return "replay: finished";
    case world::Outcome::Died: return "replay: died";
    case world::Outcome::Timeout: return "replay: timeout";
    case world::Outcome::None: break;
  }
  return "replay: none";
}

}  // namespace quarrion::shell
