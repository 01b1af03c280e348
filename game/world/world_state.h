// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace quarrion::world {

// The level counters and flags of the game. All zero when the program starts; a level load resets
// only what the loaders name, so the rest carries over from level to level.
struct WorldState {
  std::int32_t LevelNumber = 0;  // 1..20; 0 in a test run; 21 after the last level
  std::string LevelName;
  std::int32_t TimeLeft = 0;  // time units; one unit is 10 world steps
  std::int32_t Cost = 0;      // points of the next diamond
  std::int32_t CostAdd = 0;   // points of a diamond beyond the requirement
  std::int32_t Required = 0;
  std::int32_t Collected = 0;
  std::int32_t Score = 0;
  std::int32_t Lives = 0;
  std::int32_t LifePoints = 0;  // every 500 give a life
  std::int32_t HeroX = 0;
  std::int32_t HeroY = 0;
  std::uint8_t HeroAlive = 0;   // 1 while alive and outside the exit
  std::int32_t EndCounter = 0;  // world steps since death, or 20 in the exit
  std::int32_t MenuDirection = 0;
  std::int32_t Grab = 0;
  std::int32_t HeroAnimStep = 0;  // +1 or -1, the way the hero's frame swings
  std::uint8_t LavaActive = 0;
  std::int32_t LavaGrown = 0;
  std::int32_t MagicWallSounding = 0;
  std::int32_t StepIndex = 0;  // world steps since the level was loaded
  std::int32_t TimeTick = 0;   // world steps since TimeLeft was last lowered, 0..9

  friend bool operator==(const WorldState&, const WorldState&) = default;
};

}  // namespace quarrion::world
