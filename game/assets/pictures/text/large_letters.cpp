// SPDX-License-Identifier: GPL-3.0-or-later
#include <string_view>

#include "game/assets/pictures/text/glyph_fit.h"
#include "game/assets/pictures/text/text_builders.h"

namespace quarrion::assets::text {

namespace {

struct LargeLetter {
  char character;
  int picture;
};

constexpr LargeLetter kLargeLetters[] = {
    {'0', 159}, {'1', 160}, {'2', 161}, {'3', 162}, {'4', 163}, {'5', 164}, {'6', 165},
    {'7', 166}, {'8', 167}, {'9', 168}, {'e', 169}, {'l', 170}, {'v', 171},
};

constexpr int kWidth = 50;
constexpr int kHeight = 60;
constexpr int kScale = 4;

// Polished, chiselled gold like the title word, on a heavy dark rim with a deep shadow: the intro
// heading stands alone on black.
TextStyle LargeStyle() {
  TextStyle style;
  style.font = FontId::SansBold;
  style.face = kGoldRamp;
  style.faceTop = 1.0f;
  style.faceBottom = 0.1f;
  style.horizon = 0.55f;
  style.bevel = 3.0f;
  style.bevelLight = 0.35f;
  style.outline = kInkRamp[1];
  style.outlineWidth = 2.5f;
  style.shadow = kFireRamp[0];
  style.shadowX = 3;
  style.shadowY = 3;
  return style;
}

}  // namespace

void AddLargeLetters(PictureSet& set, FontShelf& fonts) {
  const TextStyle style = LargeStyle();
  const Palette palette{kGoldRamp, kInkRamp, kFireRamp};
  // Every character shares one baseline, so that "level 12" reads as one line.
  const GlyphBox box{3.5f, float(kWidth) - 6.5f, 3.0f, float(kHeight) - 6.0f, 10.0f, 42.0f, 1.25f};
  for (const LargeLetter& letter : kLargeLetters) {
    Painting painting(kWidth, kHeight, kScale);
    const std::string_view character(&letter.character, 1);
    PaintText(painting, fonts, character, style, FitGlyph(fonts, style.font, character, box));
    set[static_cast<std::size_t>(letter.picture)] = painting.Resolve(palette);
  }
}

}  // namespace quarrion::assets::text
