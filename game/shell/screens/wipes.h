// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/shell/screens/screen_host.h"

namespace quarrion::shell {

// The disc transition between menus: a black disc centred at (320, 320), 80 pixels below the
// screen's centre, grows in 24 steps of 17 pixels over whatever the screen shows; then the screen
// is cleared. Blocking.
void CircleWipe(ScreenHost& host);

// The transition after the hero's death: black bands grow from the top and bottom edges, two
// pixel rows each per step, until they meet at the middle after 121 steps; then the screen is
// cleared. Blocking.
void LineWipe(ScreenHost& host);

}  // namespace quarrion::shell
