// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/glyph_fit.h"

#include <algorithm>

namespace quarrion::assets::text {

TextPlace FitGlyph(FontShelf& fonts, FontId font, std::string_view character, const GlyphBox& box) {
  // Measured at four times the size, so that the ink extents are exact to a fraction of a pixel.
  const TextRun run = fonts.Render(font, character, box.capHeight * 4);
  // Ink extent measured in capital heights from the capitals' top row.
  const float inkTop = (float(run.inkTop) - run.capTop) / run.capHeight();
  const float inkBottom = (float(run.inkBottom) - run.capTop) / run.capHeight();

  float capHeight = box.capHeight;
  if ((inkBottom - inkTop) * capHeight > box.bottom - box.top)
    capHeight = (box.bottom - box.top) / (inkBottom - inkTop);
  const float capTop =
      std::max(box.top - inkTop * capHeight, std::min(box.capTop, box.bottom - inkBottom * capHeight));

  const float room = box.right - box.left;
  const float natural = float(run.inkWidth()) * capHeight / run.capHeight();
  const float width = std::min(room, natural * box.maxStretch);
  return {box.left + (room - width) / 2, width, capTop, capHeight, 0};
}

}  // namespace quarrion::assets::text
