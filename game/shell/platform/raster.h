// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/shell/platform/indexed_surface.h"

namespace quarrion::platform {

// The canvas's shapes on an indexed surface, clipped at its edges. Boxes and line ends follow
// the usual convention of the game's canvas: the right and bottom edge, and a line's end point,
// are not drawn.

void FillBox(IndexedSurface& target, Rect box, std::uint8_t colour);

void DrawLine(IndexedSurface& target, int x1, int y1, int x2, int y2, std::uint8_t colour);

// The ellipse inside `box`: a one-pixel ring in `pen`, the inside in `brush` (left as it is when
// there is no brush).
void DrawEllipse(IndexedSurface& target, Rect box, std::uint8_t pen, const std::uint8_t* brush);

}  // namespace quarrion::platform
