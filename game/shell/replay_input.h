// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/world/move_script.h"
#include "game/world/world.h"

namespace quarrion::shell {

// The input of a replayed test run: each world step's direction and grab come from moves in
// quarrlvl's move notation, the way a demo line feeds a demo, and after the last move nothing is
// held. The one-shot keys (Enter, Escape, Tab, P, I) stay the player's.
class ReplayInput {
 public:
  explicit ReplayInput(world::MoveScript moves) : moves_(std::move(moves)) {}

  // The keys of the frame with the held ones replaced by the move of world step `step`.
  void Apply(std::int64_t step, world::KeyStates& keys) const;

  // What the game prints when the replayed level ends, and its exit status (0 only when finished).
  static const char* OutcomeLine(world::Outcome outcome);
  static int ExitStatus(world::Outcome outcome) { return outcome == world::Outcome::Finished ? 0 : 1; }

 private:
  world::MoveScript moves_;
};

}  // namespace quarrion::shell
