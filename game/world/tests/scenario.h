// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cave_notation.h"

namespace quarrion::world::test {

// One table row of a rules test: a cave, the moves of a few world steps, the cave and the sound
// calls (all steps together) expected afterwards.
struct Scenario {
  const char* name;
  Rows before;
  std::string moves;  // one quarrlvl move letter per world step
  Rows after;
  std::string sounds;
  std::function<void(WorldState&)> setup = nullptr;  // counters to set after placing the cave
};

inline void RunScenario(const Scenario& scenario) {
  SCOPED_TRACE(scenario.name);
  Scene scene;
  scene.Place(scenario.before);
  if (scenario.setup) scenario.setup(scene.world.state());
  scene.host.TakeSounds();
  for (const char move : scenario.moves) scene.Step(move);
  EXPECT_EQ(Show(scene.Cave()), Show(scenario.after));
  EXPECT_EQ(scene.host.TakeSounds(), scenario.sounds);
}

}  // namespace quarrion::world::test
