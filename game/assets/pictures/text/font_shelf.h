// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "game/assets/pictures/text/mask.h"

namespace quarrion::assets::text {

// The free fonts the text pictures are rendered from (Debian's fonts-liberation).
enum class FontId { SansBold, SansNarrowBold, SerifBold, SerifBoldItalic };
inline constexpr int kFontCount = 4;

// The ink of one line of text with the rows its capitals stand between.
struct TextRun {
  Mask ink;
  float capTop = 0;    // first row of a capital H
  float baseline = 0;  // the row below the last row of a capital H
  int inkLeft = 0;     // first column holding ink
  int inkRight = 0;    // one past the last column holding ink
  int inkTop = 0;      // first row holding ink
  int inkBottom = 0;   // one past the last row holding ink
  float capHeight() const { return baseline - capTop; }
  int inkWidth() const { return inkRight - inkLeft; }
};

// Opens the fonts and renders text with them through SDL2_ttf. One shelf serves a whole build of
// the pictures; it starts the font library when made and stops it when destroyed.
class FontShelf {
 public:
  FontShelf();
  ~FontShelf();
  FontShelf(const FontShelf&) = delete;
  FontShelf& operator=(const FontShelf&) = delete;

  // Renders `text` so that a capital is about `capHeight` pixels high. Throws std::runtime_error
  // when the font file cannot be opened.
  TextRun Render(FontId font, std::string_view text, float capHeight);

 private:
  float CapHeightPerPoint(FontId font);
  std::array<float, kFontCount> capPerPoint_{};
};

}  // namespace quarrion::assets::text
