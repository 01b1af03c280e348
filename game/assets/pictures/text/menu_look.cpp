// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/menu_look.h"

namespace quarrion::assets::text {

// Builds the two menu text styles and the palette their pictures are reduced to. The selected
// style starts as a copy of the resting one and replaces only colours and glow, so a change to
// font, bevel, outline width or shadow reaches both.
TextStyle RestingMenuStyle() {
  TextStyle style;
  style.font = FontId::SansBold;
  style.face = kGoldRamp;
  style.faceTop = 0.78f;
  style.faceBottom = 0.05f;
  style.bevel = 1.6f;
  style.bevelLight = 0.3f;
  style.outline = kInkRamp[0];
  style.outlineWidth = 2.0f;
  style.shadow = kBlack;
  style.shadowX = 2;
  style.shadowY = 2;
  return style;
}

TextStyle SelectedMenuStyle() {
  TextStyle style = RestingMenuStyle();
  style.face = kHotRamp;
  style.faceTop = 1.0f;
  style.faceBottom = 0.0f;
  style.outline = kFireRamp[4];
  style.glow = kFireRamp;
  style.glowWidth = 3.5f;
  return style;
}

const Palette& MenuPalette() {
  static const Palette palette{kGoldRamp, kHotRamp, kFireRamp, kInkRamp};
  return palette;
}

}  // namespace quarrion::assets::text
