// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/screen_drawing.h"

#include <algorithm>
#include <cstdint>

#include "game/shell/platform/clock.h"
#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/image_list.h"
#include "game/shell/platform/input.h"
#include "game/shell/screens/sprite_text.h"

namespace quarrion::shell {
namespace {

constexpr int kSleepStepMs = 5;

}  // namespace

void ClearScreen(ScreenHost& host) { host.dxDraw().Fill(0); }

void DrawPicture(ScreenHost& host, int picture, int x, int y) {
  host.imageG().Draw(host.dxDraw().Surface(), picture, x, y);
}

void DrawText(ScreenHost& host, int x, int y, std::string_view text) {
  DrawSpriteText(host.imageG(), host.dxDraw().Surface(), x, y, text);
}

void DrawCentredText(ScreenHost& host, std::string_view text, int y) {
  DrawCentredSpriteText(host.imageG(), host.dxDraw().Surface(), text, y);
}

void Present(ScreenHost& host) { host.dxDraw().Flip(); }

// The keyboard state is read on every step too, as a polled keyboard would be: a key pressed and
// released while the screen blocked is gone afterwards instead of acting on the next screen.
bool WaitKeepingInput(ScreenHost& host, int ms) {
  platform::Clock& clock = host.clock();
  const std::int64_t end = clock.TickCount() + ms;
  for (;;) {
    if (!host.PumpEvents()) return false;
    host.input().Update();
    const std::int64_t left = end - clock.TickCount();
    if (left <= 0) return true;
    clock.Sleep(static_cast<int>(std::min<std::int64_t>(left, kSleepStepMs)));
  }
}

bool WaitUntilDrawable(ScreenHost& host) {
  while (!host.dxDraw().CanDraw()) {
    if (!WaitKeepingInput(host, kSleepStepMs)) return false;
  }
  return true;
}

}  // namespace quarrion::shell
