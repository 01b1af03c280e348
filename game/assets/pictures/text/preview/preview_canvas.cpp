// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/preview/preview_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>

#include "game/assets/pictures/text/sprite_font.h"

namespace quarrion::assets::preview {

// Copies pictures onto a canvas pixel by pixel, sets sprite text with the same copying, and writes
// the canvas out through SDL. Measuring text runs the drawing routine itself on a throwaway
// canvas, so both share one rule for how far the pen moves.
void Draw(Image& canvas, const Picture& picture, int x, int y) {
  for (int py = 0; py < picture.image.height; ++py)
    for (int px = 0; px < picture.image.width; ++px) {
      const Rgb c = picture.image.at(px, py);
      if (picture.transparent && c == *picture.transparent) continue;
      canvas.set(x + px, y + py, c);
    }
}

void DrawStretched(Image& canvas, const Picture& picture, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Rounding down keeps the source column in range: a picture 300 wide stretched to 600 ends
      // at 599 * 300 / 600 = 299.
      const int px = (x - x0) * picture.image.width / (x1 - x0);
      const int py = (y - y0) * picture.image.height / (y1 - y0);
      const Rgb c = picture.image.at(px, py);
      if (picture.transparent && c == *picture.transparent) continue;
      canvas.set(x, y, c);
    }
}

namespace {

// The table holds capitals only, so lower case is raised first. Null means an unknown character or
// an empty slot, and the caller then leaves the pen where it is.
const Picture* GlyphPicture(const PictureSet& set, char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const text::SpriteGlyph& glyph : text::kSpriteGlyphs)
    if (glyph.character == upper && set[static_cast<std::size_t>(glyph.picture)])
      return &*set[static_cast<std::size_t>(glyph.picture)];
  return nullptr;
}

}  // namespace

int DrawSpriteText(Image& canvas, const PictureSet& set, int x, int y, std::string_view text) {
  for (char c : text) {
    if (c == ' ') {
      x += 15;
    } else if (const Picture* glyph = GlyphPicture(set, c)) {
      Draw(canvas, *glyph, x, y);
      x += glyph->image.width;
    }
  }
  return x;
}

int MeasureSpriteText(const PictureSet& set, std::string_view text) {
  // Trailing spaces would add 15 each without any ink and push centred text to the left.
  const auto end = text.find_last_not_of(' ');
  if (end == std::string_view::npos) return 0;
  Image scratch(1, 1, Rgb{});
  return DrawSpriteText(scratch, set, 0, -1000, text.substr(0, end + 1));
}

bool SavePng(const Image& canvas, const std::string& path, int zoom) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width * zoom, canvas.height * zoom, 24,
                                                        SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) return false;
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by pitch because SDL may pad them beyond 3 bytes per pixel.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      const Rgb c = canvas.at(x / zoom, y / zoom);
      row[3 * x] = c.r;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.b;
    }
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  // The surface is freed whether or not the save succeeded.
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace quarrion::assets::preview
