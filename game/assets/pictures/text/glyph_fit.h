// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "game/assets/pictures/text/font_shelf.h"
#include "game/assets/pictures/text/text_style.h"

namespace quarrion::assets::text {

// The room one character has in its picture, in final pixels. Capitals stand between capTop and
// capTop + capHeight; ink may use [left, right) across and [top, bottom) down.
struct GlyphBox {
  float left = 0, right = 0;
  float top = 0, bottom = 0;
  float capTop = 0, capHeight = 0;
  float maxStretch = 1;  // how much a narrow character may be widened toward the full room
};

// Where the character's ink goes: centred across, condensed when wider than the room, widened up to
// maxStretch when narrower; characters reaching far above or below the capitals (brackets, tails)
// are shrunk to fit the rows.
TextPlace FitGlyph(FontShelf& fonts, FontId font, std::string_view character, const GlyphBox& box);

}  // namespace quarrion::assets::text
