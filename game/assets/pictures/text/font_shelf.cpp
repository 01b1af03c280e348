// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/font_shelf.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace quarrion::assets::text {

namespace {

// Renders a line of text at a wanted capital height and reports where its ink lies. The height is
// first turned into a point size through a ratio measured once per font and kept in the shelf; the
// font is then opened at that size for a capital H, which fixes the capital rows, and for the text
// itself. Fonts are opened and closed within each call, so none is still open when the shelf shuts
// SDL2_ttf down.
constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/liberation/";
// Indexed by the value of FontId, so the order here must match the enum.
constexpr std::array<std::string_view, kFontCount> kFontFiles{
    "LiberationSans-Bold.ttf", "LiberationSansNarrow-Bold.ttf", "LiberationSerif-Bold.ttf",
    "LiberationSerif-BoldItalic.ttf"};

constexpr int kMeasureSize = 200;

class OpenFont {
 public:
  OpenFont(FontId id, int pointSize) {
    const std::string path =
        std::string(kFontFolder) + std::string(kFontFiles[static_cast<std::size_t>(id)]);
    font_ = TTF_OpenFont(path.c_str(), pointSize);
    // Throwing here skips the destructor, which is right because there is no font to close.
    if (font_ == nullptr) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
  }
  ~OpenFont() { TTF_CloseFont(font_); }
  OpenFont(const OpenFont&) = delete;
  OpenFont& operator=(const OpenFont&) = delete;
  TTF_Font* get() const { return font_; }

 private:
  TTF_Font* font_;
};

// The rendered line as a coverage mask: the alpha channel of SDL2_ttf's blended output.
Mask RenderMask(TTF_Font* font, std::string_view text) {
  // SDL2_ttf needs a terminated string, which a string_view does not promise: the large letters
  // pass a view of a single char.
  const std::string line(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
  // RGBA32 fixes the byte order in memory whatever the platform, so alpha is byte 3 of each pixel
  // below.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the check, so that a failed conversion does not leak the first surface.
  SDL_FreeSurface(rendered);
  if (surface == nullptr) throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());
  Mask mask(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by pitch, in bytes, because a surface may pad them beyond 4 * w.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) mask.at(x, y) = float(row[4 * x + 3]) / 255.0f;
  }
  SDL_FreeSurface(surface);
  return mask;
}

// First and one-past-last rows (or columns) whose coverage reaches one half.
std::pair<int, int> InkRows(const Mask& mask) {
  int first = mask.height, last = 0;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.at(x, y) >= 0.5f) {
        first = std::min(first, y);
        last = std::max(last, y + 1);
      }
  return {first, last};
}

std::pair<int, int> InkColumns(const Mask& mask) {
  int first = mask.width, last = 0;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.at(x, y) > 0.02f) {
        first = std::min(first, x);
        last = std::max(last, x + 1);
      }
  // A blank line leaves first at the mask width and last at 0; it is reported as zero columns.
  if (first > last) return {0, 0};
  return {first, last};
}

}  // namespace

FontShelf::FontShelf() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
}

FontShelf::~FontShelf() { TTF_Quit(); }

float FontShelf::CapHeightPerPoint(FontId font) {
  float& known = capPerPoint_[static_cast<std::size_t>(font)];
  // Zero marks a font not measured yet. If H spans 140 rows at size 200 the ratio is 0.7, and a
  // wanted capital height of 56 then asks for 80 points.
  if (known == 0) {
    OpenFont open(font, kMeasureSize);
    const auto [top, bottom] = InkRows(RenderMask(open.get(), "H"));
    known = float(bottom - top) / float(kMeasureSize);
  }
  return known;
}

TextRun FontShelf::Render(FontId font, std::string_view text, float capHeight) {
  const int pointSize = std::max(4, static_cast<int>(std::lround(capHeight / CapHeightPerPoint(font))));
  OpenFont open(font, pointSize);
  TTF_SetFontKerning(open.get(), 1);
  TextRun run;
  // The capital rows come from an H in the same open font, since the text may hold no capitals at
  // all.
  const auto [capTop, baseline] = InkRows(RenderMask(open.get(), "H"));
  run.capTop = float(capTop);
  run.baseline = float(baseline);
  run.ink = RenderMask(open.get(), text);
  const auto [left, right] = InkColumns(run.ink);
  run.inkLeft = left;
  run.inkRight = right;
  const auto [top, bottom] = InkRows(run.ink);
  run.inkTop = top;
  run.inkBottom = bottom;
  return run;
}

}  // namespace quarrion::assets::text
