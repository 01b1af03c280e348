// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <string_view>

#include "game/assets/pictures/text/menu_look.h"
#include "game/assets/pictures/text/text_builders.h"

namespace quarrion::assets::text {

namespace {

constexpr std::array<std::string_view, 3> kChoices{"Level 1", "Level 10", "Demo"};
constexpr int kFirstStrip = 92;  // 92, 93, 94: the strip with the first, second or third choice lit
constexpr int kStripWidth = 540;  // from x = 50 to 590
constexpr int kStripHeight = 44;
constexpr float kStripCapTop = 8.0f;
constexpr float kStripCapHeight = 26.0f;

constexpr int kQuestion = 95;  // "Select start level"
constexpr int kQuestionWidth = 340;
constexpr int kQuestionHeight = 50;

constexpr int kScale = 4;

// The choices sit at the centres of three equal thirds of the strip.
void PaintChoice(Painting& painting, FontShelf& fonts, std::size_t choice, const TextStyle& style) {
  const float natural = NaturalWidth(fonts, style.font, kChoices[choice], kStripCapHeight);
  const float centre = float(kStripWidth) * (2.0f * float(choice) + 1.0f) / 6.0f;
  PaintText(painting, fonts, kChoices[choice], style,
            {centre - natural / 2, natural, kStripCapTop, kStripCapHeight, 0});
}

Picture DrawStrip(FontShelf& fonts, std::size_t lit) {
  Painting painting(kStripWidth, kStripHeight, kScale);
  for (std::size_t choice = 0; choice < kChoices.size(); ++choice)
    PaintChoice(painting, fonts, choice, choice == lit ? SelectedMenuStyle() : RestingMenuStyle());
  return painting.Resolve(MenuPalette());
}

// The question above the strip, in the cool colour of diamonds so that it does not compete with
// the lit choice.
Picture DrawQuestion(FontShelf& fonts) {
  TextStyle style;
  style.font = FontId::SerifBoldItalic;
  style.face = kIceRamp;
  style.faceTop = 1.0f;
  style.faceBottom = 0.25f;
  style.bevel = 1.5f;
  style.outline = kIceRamp[0];
  style.outlineWidth = 2.0f;
  style.shadow = kBlack;
  style.shadowX = 2;
  style.shadowY = 2;
  constexpr std::string_view kText = "Select start level";
  constexpr float kCapHeight = 28.0f;
  const float natural = NaturalWidth(fonts, style.font, kText, kCapHeight);
  const float width = std::min(natural, float(kQuestionWidth) - 12.0f);
  Painting painting(kQuestionWidth, kQuestionHeight, kScale);
  PaintText(painting, fonts, kText, style, {(float(kQuestionWidth) - width) / 2, width, 8.0f, kCapHeight, 0});
  return painting.Resolve(Palette{kIceRamp, kInkRamp});
}

}  // namespace

void AddStartLevelWords(PictureSet& set, FontShelf& fonts) {
  for (std::size_t lit = 0; lit < kChoices.size(); ++lit)
    set[kFirstStrip + lit] = DrawStrip(fonts, lit);
  set[kQuestion] = DrawQuestion(fonts);
}

}  // namespace quarrion::assets::text
