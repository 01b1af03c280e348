// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/shell/screens/screen_host.h"

namespace quarrion::shell {

// One line of the scrolling credits: its x and its distance below the scroll position.
struct CreditLine {
  int x;
  int offset;
  const char* text;
};

// The credits' lines, top to bottom. The sprite font has no comma, hyphen or slash: such
// characters would vanish from the screen, so the lines avoid them.
extern const std::array<CreditLine, 12> kCreditLines;

// Scrolls the credits up one pixel every 20 ms under the fixed credits heading, from y 490 until
// the last line has left the top, and again, until Escape is down. Blocking; returns early when
// the window is closing.
void ScrollCredits(ScreenHost& host);

}  // namespace quarrion::shell
