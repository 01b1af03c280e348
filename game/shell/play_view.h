// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarrion::shell {

// The scrolled view of play: the cave pixel (px, py) is drawn at (px + ViewX, py + ViewY). The
// camera is the cave column and row the view centres on; it stays put while the hero moves
// inside a window around it, then jumps, and the view glides 16 pixels a frame toward it.
// Nothing here is reset at a level start.
struct PlayView {
  int ViewX = 0;
  int ViewY = 0;
  int CameraX = 0;
  int CameraY = 0;

  // Once a frame, after it was presented.
  void Follow(int heroX, int heroY);
};

}  // namespace quarrion::shell
