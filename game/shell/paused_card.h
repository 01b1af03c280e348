// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarrion::platform {
class DXDraw;
class ImageList;
}  // namespace quarrion::platform

namespace quarrion::shell {

// The card over the middle of the cave while play is paused: "PAUSED" in the sprite font, what
// plays on, and the other controls, named for the keyboard or for an attached game controller.
// Drawn on the back surface over the cave and the status lines; nothing is presented.
void DrawPausedCard(platform::DXDraw& dxDraw, platform::ImageList& images, bool padAttached);

}  // namespace quarrion::shell
