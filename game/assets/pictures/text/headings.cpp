// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string_view>

#include "game/assets/pictures/text/shapes.h"
#include "game/assets/pictures/text/text_builders.h"
#include "game/assets/pictures/text/text_style.h"

namespace quarrion::assets::text {

namespace {

constexpr int kScale = 4;

// Fits `text` into [left, left + room) across: its natural width at the capital height, widened by
// at most `stretch`, and centred.
TextPlace Centred(FontShelf& fonts, FontId font, std::string_view text, float left, float room,
                  float capTop, float capHeight, float stretch) {
  const float natural = NaturalWidth(fonts, font, text, capHeight);
  const float width = std::min(room, natural * stretch);
  return {left + (room - width) / 2, width, capTop, capHeight, 0};
}

// The title word: heavy chiselled gold, arched, with a fiery outer rim.
Picture DrawTitleWord(FontShelf& fonts) {
  constexpr int kWidth = 440, kHeight = 96;
  TextStyle style;
  style.font = FontId::SerifBold;
  style.face = kGoldRamp;
  style.faceTop = 1.0f;
  style.faceBottom = 0.15f;
  style.horizon = 0.55f;
  style.bevel = 4.0f;
  style.bevelLight = 0.4f;
  style.outline = kInkRamp[0];
  style.outlineWidth = 3.0f;
  style.glow = kFireRamp;
  style.glowWidth = 2.5f;
  style.shadow = kBlack;
  style.shadowX = 4;
  style.shadowY = 4;
  Painting painting(kWidth, kHeight, kScale);
  TextPlace place = Centred(fonts, style.font, "Quarrion", 8, kWidth - 20, 16, 56, 1.15f);
  place.arch = 8;
  PaintText(painting, fonts, "Quarrion", style, place);
  // Glints where the light catches the rim of the Q, the dot of the i and the last arch.
  for (const Point glint : {Point{36, 20}, Point{300, 10}, Point{398, 34}}) {
    painting.PaintFlat(Disc(painting, glint, 2.6f), ToRgbf(kHotRamp[3]));
    painting.PaintFlat(Glint(painting, glint, 12, 1.7f), ToRgbf(kWhite));
  }
  return painting.Resolve(Palette{kGoldRamp, kFireRamp, kInkRamp, kHotRamp, kBlackOnly, kWhiteOnly});
}

// The credits heading: icy letters over a bar with a diamond at its middle.
Picture DrawCreditsTitle(FontShelf& fonts) {
  constexpr int kWidth = 368, kHeight = 107;
  Painting painting(kWidth, kHeight, kScale);
  TextStyle bar;
  bar.face = kIceRamp;
  bar.faceTop = 0.9f;
  bar.faceBottom = 0.3f;
  bar.outline = kIceRamp[0];
  bar.outlineWidth = 1.5f;
  const Mask bars = Joined(Polygon(painting, {{30, 92}, {170, 89}, {170, 95}}),
                           Polygon(painting, {{338, 92}, {198, 89}, {198, 95}}));
  const Mask diamond = Polygon(painting, {{184, 83}, {196, 92}, {184, 101}, {172, 92}});
  PaintLetters(painting, Joined(bars, diamond), bar, 83, 18);

  TextStyle style;
  style.font = FontId::SerifBoldItalic;
  style.face = kIceRamp;
  style.faceTop = 1.0f;
  style.faceBottom = 0.2f;
  style.bevel = 3.0f;
  style.bevelLight = 0.4f;
  style.outline = kIceRamp[0];
  style.outlineWidth = 3.0f;
  style.shadow = kBlack;
  style.shadowX = 3;
  style.shadowY = 3;
  PaintText(painting, fonts, "Credits", style, Centred(fonts, style.font, "Credits", 8, kWidth - 16, 12, 58, 1.1f));
  return painting.Resolve(Palette{kIceRamp, kInkRamp});
}

// GAME OVER in two stacked lines of thick red letters. The picture is shown stretched to the full
// screen and shrunk to 240 by 160, so every stroke and rim is several pixels wide.
Picture DrawGameOver(FontShelf& fonts) {
  constexpr int kWidth = 286, kHeight = 160;
  TextStyle style;
  style.font = FontId::SansBold;
  style.face = kBlazeRamp;
  style.faceTop = 1.0f;
  style.faceBottom = 0.35f;
  style.bevel = 4.0f;
  style.bevelLight = 0.3f;
  style.outline = kInkRamp[0];
  style.outlineWidth = 3.5f;
  style.glow = kFireRamp;
  style.glowWidth = 2.5f;
  style.shadow = kBlack;
  style.shadowX = 4;
  style.shadowY = 4;
  Painting painting(kWidth, kHeight, kScale);
  PaintText(painting, fonts, "GAME", style, Centred(fonts, style.font, "GAME", 10, kWidth - 24, 12, 56, 1.3f));
  PaintText(painting, fonts, "OVER", style, Centred(fonts, style.font, "OVER", 10, kWidth - 24, 88, 56, 1.3f));
  return painting.Resolve(Palette{kBlazeRamp, kFireRamp, kInkRamp, kBlackOnly});
}

}  // namespace

void AddHeadings(PictureSet& set, FontShelf& fonts) {
  set[21] = DrawCreditsTitle(fonts);
  set[88] = DrawTitleWord(fonts);
  set[172] = DrawGameOver(fonts);
}

}  // namespace quarrion::assets::text
