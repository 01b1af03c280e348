// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/sprite_font.h"

#include "game/assets/pictures/text/glyph_fit.h"
#include "game/assets/pictures/text/text_builders.h"

namespace quarrion::assets::text {

namespace {

// Gold letters with a one-pixel dark rim and a shadow to the lower right, so that the status
// line reads over sand, rock and lava alike.
TextStyle SpriteStyle() {
  TextStyle style;
  style.font = FontId::SansBold;
  style.face = kGoldRamp;
  style.faceTop = 1.0f;
  style.faceBottom = 0.45f;
  style.outline = kInkRamp[0];
  style.outlineWidth = 1.0f;
  style.shadow = kBlack;
  style.shadowX = 1;
  style.shadowY = 1;
  return style;
}

constexpr int kScale = 6;

// A bare sans-serif I would stand thin in the middle of its 14-pixel box; the serif one fills it.
FontId FontFor(char character) { return character == 'I' ? FontId::SerifBold : FontId::SansBold; }

}  // namespace

void AddSpriteFont(PictureSet& set, FontShelf& fonts) {
  const TextStyle style = SpriteStyle();
  const Palette palette{kGoldRamp, kInkRamp};
  for (const SpriteGlyph& glyph : kSpriteGlyphs) {
    // The rim takes a pixel on each side and the shadow one more on the right and at the bottom.
    const GlyphBox box{1.5f, float(glyph.width) - 2.0f, 1.5f, float(kSpriteGlyphHeight) - 2.5f,
                       2.5f, 17.0f, 1.3f};
    Painting painting(glyph.width, kSpriteGlyphHeight, kScale);
    const std::string_view character(&glyph.character, 1);
    TextStyle dressed = style;
    dressed.font = FontFor(glyph.character);
    PaintText(painting, fonts, character, dressed, FitGlyph(fonts, dressed.font, character, box));
    set[static_cast<std::size_t>(glyph.picture)] = painting.Resolve(palette);
  }
}

}  // namespace quarrion::assets::text
