// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/sprite_text.h"

#include "game/shell/platform/image_list.h"
#include "game/shell/screens/sprite_font.h"

namespace quarrion::shell {
namespace {

// Draws and measures text with the same per-character pen step, so a measured width matches what
// drawing covers. A character without a picture steps 0 and takes no room.
int Advance(const platform::ImageList& images, char c) {
  if (c == ' ') return kSpaceAdvance;
  const std::optional<int> picture = SpriteGlyph(c);
  return picture ? images.Width(*picture) : 0;
}

}  // namespace

void DrawSpriteText(platform::ImageList& images, platform::IndexedSurface& surface, int x, int y,
                    std::string_view text) {
  int pen = x;
  for (const char c : text) {
    // A space has no picture either, so nothing is drawn for it, but Advance still moves the pen.
    if (const std::optional<int> picture = SpriteGlyph(c)) images.Draw(surface, *picture, pen, y);
    pen += Advance(images, c);
  }
}

int MeasureSpriteText(const platform::ImageList& images, std::string_view text) {
  // Trailing spaces would pull centred text to the left; leading ones still count.
  const std::size_t end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return 0;
  int width = 0;
  for (const char c : text.substr(0, end + 1)) width += Advance(images, c);
  return width;
}

void DrawCentredSpriteText(platform::ImageList& images, platform::IndexedSurface& surface,
                           std::string_view text, int y) {
  // A measured width of 55 gives x = (640 - 55) / 2 = 292; a text wider than the screen starts at
  // a negative x.
  DrawSpriteText(images, surface, (platform::kScreenWidth - MeasureSpriteText(images, text)) / 2, y,
                 text);
}

}  // namespace quarrion::shell
