// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quarrion::platform {
class ImageList;
struct IndexedSurface;
}  // namespace quarrion::platform

namespace quarrion::shell {

// Text in the sprite font (see sprite_font.h), drawn on the back surface; nothing is presented.
// The pen starts at x and y stays fixed for the whole text.
void DrawSpriteText(platform::ImageList& images, platform::IndexedSurface& surface, int x, int y,
                    std::string_view text);

// How far drawing `text` moves the pen, trailing spaces left out; 0 for a text of only spaces.
int MeasureSpriteText(const platform::ImageList& images, std::string_view text);

// Draws `text` at x = (640 - its measured width) / 2.
void DrawCentredSpriteText(platform::ImageList& images, platform::IndexedSurface& surface,
                           std::string_view text, int y);

}  // namespace quarrion::shell
