// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quarrion::platform {
class DXDraw;
}

namespace quarrion::shell {

// What the controls are called: on the keyboard, or on a game controller while one is attached
// (the pad's buttons give the keyboard's states, see the platform's input).
struct ControlNames {
  std::string keyLine;                  // every play control, one line
  std::string resumes;                  // what ends a pause
  std::vector<std::string> pauseOthers;  // the rest, listed on the PAUSED card
};
const ControlNames& ControlNamesFor(bool padAttached);

// The band the key line takes along the bottom edge, below every menu item and the intro's facts.
inline constexpr int kKeyLineTop = 456;

// Draws the play controls along the bottom edge of the back surface: a black band with the line
// centred on it in the menus' amber, in the largest size of the screens' Arial that fits the
// width. Nothing is presented.
void DrawKeyLine(platform::DXDraw& dxDraw, bool padAttached);

}  // namespace quarrion::shell
