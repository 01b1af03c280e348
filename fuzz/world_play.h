// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

#include "common/line_list.h"
#include "game/world/recording_host.h"
#include "game/world/world.h"

namespace quarrion::fuzz {

struct PlaySetup {
  bool testRun = false;        // the lines are one level, loaded as a test run loads it
  bool demo = false;           // demo mode: the level's demo line drives the hero
  bool stopAtOutcome = false;  // stop at a death or finish as quarrlvl does; else the game reloads
  bool recordSounds = false;
  std::uint32_t seed = 0;
  int lives = 3;
};

// The world as the game's frame routine drives it, with the checks that no rule may break: after
// every world update the interior holds only settled kinds and the hero stands inside the cave;
// when the play ends, the ring around the cave is still untouched.
class Play {
 public:
  Play(LineList lines, const PlaySetup& setup);
  ~Play();
  Play(const Play&) = delete;
  Play& operator=(const Play&) = delete;

  // Loads level 1 of a set, or the single level of a test run. False when the level is refused.
  bool Load();

  // One world step: eight frames, the world update in the first. The direction and grab keys are
  // held in all eight, the one-shot keys pressed in the first only.
  world::Outcome Step(const world::KeyStates& keys);

  // True once the game would leave play: the game is over, Escape was pressed, the last level
  // is done, or a level to come could not be loaded.
  bool Over() const;

  world::World& world() { return world_; }

 private:
  void CheckCave() const;
  void CheckRing() const;

  PlaySetup setup_;
  world::RecordingHost host_;
  world::World world_;
};

}  // namespace quarrion::fuzz
