/*
 * Reads SDL's 64-bit millisecond counter and sleeps with SDL_Delay, taking a negative wait as
 * zero.
 */
#include "game/shell/platform/sdl/sdl_clock.h"

#include <SDL.h>

namespace quarrion::platform {

std::int64_t SdlClock::TickCount() const { return static_cast<std::int64_t>(SDL_GetTicks64()); }

void SdlClock::Sleep(int ms) { SDL_Delay(static_cast<Uint32>(ms < 0 ? 0 : ms)); }

}  // namespace quarrion::platform
