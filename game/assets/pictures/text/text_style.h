// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "game/assets/pictures/text/colour_ramps.h"
#include "game/assets/pictures/text/font_shelf.h"
#include "game/assets/pictures/text/painting.h"

namespace quarrion::assets::text {

// How a piece of text is dressed: a graded, optionally chiselled face, a dark outline, a drop
// shadow and, for selected items, a glow. Widths and offsets are in final pixels.
struct TextStyle {
  FontId font = FontId::SansBold;
  Ramp face;                 // the letters' fill, from its dark to its bright end
  float faceTop = 1.0f;      // ramp position at the capitals' top row ...
  float faceBottom = 0.2f;   // ... and at their baseline
  float horizon = 0;         // > 0: the face turns dark at this fraction of the capitals' height
                             // and brightens again toward the baseline, like polished metal
  float bevel = 0;           // width of the lit and shaded rim; 0 leaves the face flat
  float bevelLight = 0.35f;  // how far the rim moves along the ramp
  Rgb outline = kBlack;
  float outlineWidth = 1;
  Rgb shadow = kBlack;
  int shadowX = 0, shadowY = 0;  // both 0: no shadow
  Ramp glow;                     // empty: no glow; else from its faint outer to its bright inner end
  float glowWidth = 0;           // beyond the outline
};

// Where the text goes: its ink spans [left, left + width) and its capitals [capTop, capTop +
// capHeight). `arch` lifts the middle of the line by that many pixels relative to its ends.
struct TextPlace {
  float left = 0;
  float width = 0;
  float capTop = 0;
  float capHeight = 0;
  float arch = 0;
};

// The ink width `text` has in `font` at a capital height, unscaled.
float NaturalWidth(FontShelf& fonts, FontId font, std::string_view text, float capHeight);

// The coverage of the bare letters on the painting's supersampled grid.
Mask PlacedInk(FontShelf& fonts, const Painting& painting, std::string_view text, FontId font,
               const TextPlace& place);

void PaintText(Painting& painting, FontShelf& fonts, std::string_view text, const TextStyle& style,
               const TextPlace& place);

// The same, for letters already placed as a mask (for glyphs drawn by hand or combined).
void PaintLetters(Painting& painting, const Mask& ink, const TextStyle& style, float capTop,
                  float capHeight);

}  // namespace quarrion::assets::text
