// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_clock.h"

#include <SDL.h>

#include <thread>

namespace quarrion::platform {

// Reads milliseconds from SDL's tick counter and microseconds from its finer performance counter.
std::int64_t SdlClock::TickCount() const { return static_cast<std::int64_t>(SDL_GetTicks64()); }

// A negative wait would become an enormous unsigned one, so it counts as 0.
void SdlClock::Sleep(int ms) { SDL_Delay(static_cast<Uint32>(ms < 0 ? 0 : ms)); }

std::int64_t SdlClock::TickMicroseconds() const {
  static const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 count = SDL_GetPerformanceCounter();
  // Whole seconds and the remainder are scaled apart, because multiplying the full count by
  // 1000000 could overflow.
  return static_cast<std::int64_t>(count / frequency * 1000000 + count % frequency * 1000000 / frequency);
}

void SdlClock::Yield() { std::this_thread::yield(); }

}  // namespace quarrion::platform
