// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/random_source.h"

#include <chrono>

namespace quarrion::world {

// XORs the tick counts of two clocks, then folds the high bits into the 32 that are returned.
std::uint32_t ClockSeed() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace quarrion::world
