// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_canvas.h"

#include <cstdio>

#include "game/shell/platform/nearest_colour.h"
#include "game/shell/platform/raster.h"

namespace quarrion::platform {

// Draws shapes and text into an indexed surface that belongs to someone else, as does the palette,
// so both must outlive the canvas. The setters only store state; colours stay RGB until a drawing
// call looks up their nearest entry, so a palette change affects what is drawn afterwards. Fonts
// are opened on first use and kept until the canvas is destroyed.
std::filesystem::path FontFile(FontFace face) {
  const std::filesystem::path folder = "/usr/share/fonts/truetype/liberation";
  return folder / (face == FontFace::kArial ? "LiberationSans-Regular.ttf" : "LiberationMono-Regular.ttf");
}

SdlCanvas::SdlCanvas(IndexedSurface& surface, const Palette& palette) : surface_(surface), palette_(palette) {
  if (TTF_WasInit() == 0) TTF_Init();
}

// Fonts that failed to open are held as null and have nothing to close.
SdlCanvas::~SdlCanvas() {
  for (auto& [key, font] : fonts_)
    if (font != nullptr) TTF_CloseFont(font);
}

void SdlCanvas::SetFont(FontFace face, int size, Rgb colour) {
  face_ = face;
  size_ = size;
  fontColour_ = colour;
}

std::uint8_t SdlCanvas::Entry(Rgb colour) const { return NearestEntry(palette_, colour); }

void SdlCanvas::Ellipse(int left, int top, int right, int bottom) {
  const std::uint8_t brush = Entry(brush_);
  // A null brush leaves the inside of the ellipse untouched; otherwise the pointer is to the local
  // entry, which lives through the call.
  DrawEllipse(surface_, {left, top, right, bottom}, Entry(pen_), brushClear_ ? nullptr : &brush);
}

void SdlCanvas::Line(int x1, int y1, int x2, int y2) { DrawLine(surface_, x1, y1, x2, y2, Entry(pen_)); }

void SdlCanvas::FillRect(int left, int top, int right, int bottom) {
  FillBox(surface_, {left, top, right, bottom}, Entry(brush_));
}

// Returns the font for the current face and size, or null. Colour is not part of the key, since
// `TextOut` applies it while copying the pixels.
TTF_Font* SdlCanvas::Font() {
  auto key = std::make_pair(face_, size_);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  // Sizes are points at 96 pixels per inch, as the game's screens were laid out.
  TTF_Font* font = TTF_OpenFontDPI(FontFile(face_).c_str(), size_, 96, 96);
  // Reported once per canvas, whichever face or size fails, so that drawing text every frame does
  // not flood the output.
  if (font == nullptr && !reportedMissingFont_) {
    std::fprintf(stderr, "Quarrgame: cannot open the font %s: %s\n", FontFile(face_).c_str(), TTF_GetError());
    reportedMissingFont_ = true;
  }
  // A null is stored too, so a font that cannot be opened is not tried again at each call.
  fonts_[key] = font;
  return font;
}

void SdlCanvas::TextOut(int x, int y, const std::string& text) {
  TTF_Font* font = Font();
  if (font == nullptr || text.empty()) return;
  // The white given here never reaches the surface; only the glyph indices are used.
  SDL_Surface* glyphs = TTF_RenderText_Solid(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (glyphs == nullptr) return;
  const std::uint8_t ink = Entry(fontColour_), paper = Entry(brush_);
  SDL_LockSurface(glyphs);
  for (int gy = 0; gy < glyphs->h; ++gy) {
    // Rows are `pitch` bytes apart, which can be more than the width.
    const auto* row = static_cast<const std::uint8_t*>(glyphs->pixels) + gy * glyphs->pitch;
    for (int gx = 0; gx < glyphs->w; ++gx) {
      // Clips pixel by pixel, so text may start or end outside the surface.
      if (!surface_.contains(x + gx, y + gy)) continue;
      // Solid rendering gives entry 0 for the background and 1 for the glyphs.
      if (row[gx] != 0)
        surface_.row(y + gy)[x + gx] = ink;
      else if (!brushClear_)
        surface_.row(y + gy)[x + gx] = paper;
    }
  }
  SDL_UnlockSurface(glyphs);
  SDL_FreeSurface(glyphs);
}

// Measures with the font `TextOut` would use; without a font, or when measuring fails, the result
// is 0.
int SdlCanvas::TextWidth(const std::string& text) {
  int w = 0, h = 0;
  TTF_Font* font = Font();
  if (font == nullptr || TTF_SizeText(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int SdlCanvas::TextHeight(const std::string& text) {
  int w = 0, h = 0;
  TTF_Font* font = Font();
  if (font == nullptr || TTF_SizeText(font, text.c_str(), &w, &h) != 0) return 0;
  return h;
}

}  // namespace quarrion::platform
