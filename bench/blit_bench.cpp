// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/platform/palette_conversion.h"
#include "game/shell/platform/sdl/sdl_image_list.h"

// One frame's cells: all 800 cells of the cave drawn at the view offset of a scrolled view, so
// that about half of them are clipped away, with the game's cell pictures (opaque sand, keyed
// stones, diamonds, walls, the hero). Our blitter against SDL's colour-keyed blit of the same
// 8-bit pictures onto an 8-bit surface (plain, and with SDL's run-length acceleration).
namespace {

using quarrion::platform::IndexedPicture;
using quarrion::platform::IndexedSurface;

constexpr int kCellPictures[] = {0, 0, 0, 1, 5, 13, 17, 0, 3, 9, 68, 41};
constexpr int kViewX = -320, kViewY = -160;

struct Cells {
  std::unique_ptr<quarrion::platform::SdlImageList> list;
  std::vector<int> pictureAt;  // 800 cells, column by column
};

const Cells& LoadCells() {
  static Cells cells = [] {
    Cells c;
    std::string error;
    c.list = quarrion::platform::SdlImageList::Load(QUARRION_GAME_DIR, error);
    for (int i = 0; i < 800; ++i) c.pictureAt.push_back(kCellPictures[(i * 7 + i / 20) % std::size(kCellPictures)]);
    return c;
  }();
  return cells;
}

SDL_Surface* AsSdlSurface(const IndexedPicture& picture, bool rle) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 8, SDL_PIXELFORMAT_INDEX8);
  for (int y = 0; y < picture.height(); ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, picture.pixels().row(y),
                static_cast<std::size_t>(picture.width()));
  if (picture.transparent()) SDL_SetColorKey(s, SDL_TRUE, *picture.transparent());
  if (rle) SDL_SetSurfaceRLE(s, 1);
  return s;
}

void OurBlitter(benchmark::State& state) {
  const Cells& cells = LoadCells();
  if (!cells.list) return state.SkipWithError("no pictures in the game folder");
  IndexedSurface back(640, 480);
  for (auto _ : state) {
    for (int i = 0; i < 800; ++i)
      cells.list->Draw(back, cells.pictureAt[static_cast<std::size_t>(i)], 32 * (i / 20) + kViewX,
                       32 * (i % 20) + kViewY);
    benchmark::DoNotOptimize(back.pixels.data());
  }
}

void BlitFrame(const Cells& cells, const std::vector<SDL_Surface*>& pictures, SDL_Surface* back) {
  for (int i = 0; i < 800; ++i) {
    SDL_Rect at{32 * (i / 20) + kViewX, 32 * (i % 20) + kViewY, 0, 0};
    SDL_BlitSurface(pictures[static_cast<std::size_t>(cells.pictureAt[static_cast<std::size_t>(i)])], nullptr, back, &at);
  }
  benchmark::DoNotOptimize(back->pixels);
}

void SdlBlit(benchmark::State& state, bool rle) {
  const Cells& cells = LoadCells();
  if (!cells.list) return state.SkipWithError("no pictures in the game folder");
  std::vector<SDL_Surface*> pictures;
  for (int i = 0; i < cells.list->Count(); ++i) pictures.push_back(AsSdlSurface(cells.list->Picture(i), rle));
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 8, SDL_PIXELFORMAT_INDEX8);
  // The same palette on both sides, so SDL copies indices rather than mapping colours.
  SDL_Palette* palette = SDL_AllocPalette(256);
  for (SDL_Surface* s : pictures) SDL_SetSurfacePalette(s, palette);
  SDL_SetSurfacePalette(back, palette);
  for (auto _ : state) BlitFrame(cells, pictures, back);
  for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
  SDL_FreeSurface(back);
  SDL_FreePalette(palette);
}

// The pictures as SDL_image reads them, each with its own palette, onto a back surface with the
// game's palette: what drawing with SDL's blit alone would cost, colour mapping included.
void SdlColourKeyBlitFromFiles(benchmark::State& state) {
  const Cells& cells = LoadCells();
  if (!cells.list) return state.SkipWithError("no pictures in the game folder");
  std::vector<SDL_Surface*> pictures;
  for (int i = 0; i < cells.list->Count(); ++i)
    pictures.push_back(IMG_Load(quarrion::platform::PictureFile(QUARRION_GAME_DIR, i).c_str()));
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 8, SDL_PIXELFORMAT_INDEX8);
  const auto& palette = cells.list->BuildPalette();
  std::vector<SDL_Color> colours;
  for (auto c : palette) colours.push_back({c.r, c.g, c.b, 255});
  SDL_SetPaletteColors(back->format->palette, colours.data(), 0, 256);
  for (auto _ : state) BlitFrame(cells, pictures, back);
  for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
  SDL_FreeSurface(back);
}

void SdlColourKeyBlit(benchmark::State& state) { SdlBlit(state, false); }
void SdlColourKeyRleBlit(benchmark::State& state) { SdlBlit(state, true); }

// What flip does to a frame before it goes to the renderer: 640x480 indices to 32-bit pixels.
void PaletteConversion(benchmark::State& state) {
  const Cells& cells = LoadCells();
  if (!cells.list) return state.SkipWithError("no pictures in the game folder");
  IndexedSurface back(640, 480);
  for (int i = 0; i < 800; ++i)
    cells.list->Draw(back, cells.pictureAt[static_cast<std::size_t>(i)], 32 * (i / 20) + kViewX, 32 * (i % 20) + kViewY);
  const auto argb = quarrion::platform::ArgbOfEntries(cells.list->BuildPalette());
  std::vector<std::uint32_t> pixels(640 * 480);
  for (auto _ : state) {
    quarrion::platform::ConvertToArgb(back, argb, pixels.data(), 640 * 4);
    benchmark::DoNotOptimize(pixels.data());
  }
}

}  // namespace

BENCHMARK(PaletteConversion)->Unit(benchmark::kMicrosecond);
BENCHMARK(OurBlitter)->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlColourKeyBlit)->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlColourKeyRleBlit)->Unit(benchmark::kMicrosecond);
BENCHMARK(SdlColourKeyBlitFromFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
