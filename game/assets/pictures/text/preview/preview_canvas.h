// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "game/assets/pictures/image.h"

// Drawing helpers of the preview only: they compose pictures the way the game's screens do.
namespace quarrion::assets::preview {

// Draws a picture with its top-left corner at (x, y), leaving its see-through pixels out.
void Draw(Image& canvas, const Picture& picture, int x, int y);
// Draws a picture stretched into the rectangle [x0, x1) by [y0, y1), nearest pixel.
void DrawStretched(Image& canvas, const Picture& picture, int x0, int y0, int x1, int y1);
// The sprite font: each known character draws its picture and moves the pen by its width, a
// space moves it 15; returns the pen's end.
int DrawSpriteText(Image& canvas, const PictureSet& set, int x, int y, std::string_view text);
int MeasureSpriteText(const PictureSet& set, std::string_view text);
// Writes the canvas as a PNG, each pixel magnified `zoom` times; false on failure.
bool SavePng(const Image& canvas, const std::string& path, int zoom);

}  // namespace quarrion::assets::preview
