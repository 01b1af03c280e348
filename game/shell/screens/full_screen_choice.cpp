// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/full_screen_choice.h"

#include "game/world/sound_numbers.h"

namespace quarrion::shell {

void ChooseFullScreen(ScreenHost& host) {
  host.PlaySound(world::sound::kDiamondLands);  // the menus' confirm click
  host.SetFullScreen(host.FullScreen() ^ 1);
  host.SwitchFullScreen();
}

}  // namespace quarrion::shell
