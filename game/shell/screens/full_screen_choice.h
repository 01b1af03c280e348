// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/shell/screens/screen_host.h"

namespace quarrion::shell {

// The FULL SCREEN choice: the click, the setting turned over, the display switched. The setup
// menu's item and Alt+Enter both make it, so the menu, the screen and the saved value agree.
void ChooseFullScreen(ScreenHost& host);

}  // namespace quarrion::shell
