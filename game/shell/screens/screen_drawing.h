// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "game/shell/screens/screen_host.h"

namespace quarrion::shell {

// The drawing steps every screen is made of, on the host's surface and image list.
void ClearScreen(ScreenHost& host);
void DrawPicture(ScreenHost& host, int picture, int x, int y);
void DrawText(ScreenHost& host, int x, int y, std::string_view text);        // sprite font
void DrawCentredText(ScreenHost& host, std::string_view text, int y);       // sprite font
void Present(ScreenHost& host);

// Blocking screens wait with these: they sleep in short steps, take in window events and read the
// keyboard state meanwhile, so that it stays fresh. Both return false, early, once the window is
// closing.
bool WaitKeepingInput(ScreenHost& host, int ms);
bool WaitUntilDrawable(ScreenHost& host);

// The pace of the animated transitions: one step per display refresh.
inline constexpr int kTransitionStepMs = 16;

}  // namespace quarrion::shell
