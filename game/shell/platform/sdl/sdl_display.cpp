// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_display.h"

#include <algorithm>
#include <cstring>

#include "game/shell/platform/palette_conversion.h"

namespace quarrion::platform {

// Keeps the indexed surface and palette that the canvas draws with, and shows them through an SDL
// texture. Drawing works without a renderer, but `Flip` shows nothing until `CreateRenderer` has
// succeeded. The canvas refers to the surface and palette members, so the palette is changed in
// place and both are declared before the canvas.
SdlDisplay::SdlDisplay(SDL_Window* window)
    : window_(window), surface_(kScreenWidth, kScreenHeight), canvas_(surface_, palette_) {
  // Fills the ARGB table, which must match the palette from the start.
  SetPalette(palette_);
}

SdlDisplay::~SdlDisplay() { DestroyRenderer(); }

void SdlDisplay::DestroyRenderer() {
  // The texture goes first, because destroying a renderer also frees its textures. The pointers
  // are then cleared so that a repeated call does nothing.
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

bool SdlDisplay::CreateRenderer(std::string& error) {
  DestroyRenderer();
  // SDL reads these hints when the renderer and texture are made, so they are set beforehand.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ != nullptr) {
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                 kScreenHeight);
  }
  // Covers a missing renderer as well as a missing texture. The error text is taken before the
  // clean-up can change it.
  if (texture_ == nullptr) {
    error = SDL_GetError();
    DestroyRenderer();
    return false;
  }
  return true;
}

bool SdlDisplay::CanDraw() const {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  return texture_ != nullptr && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlDisplay::Fill(std::uint8_t colour) { std::fill(surface_.pixels.begin(), surface_.pixels.end(), colour); }

void SdlDisplay::SetPalette(const Palette& palette) {
  palette_ = palette;
  argb_ = ArgbOfEntries(palette_);
}

void SdlDisplay::Flip() {
  if (texture_ == nullptr) return;
  void* pixels = nullptr;
  int pitch = 0;
  // A failed lock skips this frame and leaves the last one on the screen.
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  ConvertToArgb(surface_, argb_, pixels, pitch);
  SDL_UnlockTexture(texture_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Paints the bars around the letterboxed picture black.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace quarrion::platform
