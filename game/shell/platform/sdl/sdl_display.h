// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/sdl/sdl_canvas.h"

namespace quarrion::platform {

// The drawing surface on SDL: the indexed back surface is turned into 32-bit pixels through
// the palette and presented by a renderer without vsync, so that the game's own frame waits set
// the pace. The renderer keeps a logical size of 640x480: scaled windows and desktop full screen
// get the picture scaled by nearest neighbour and letterboxed.
class SdlDisplay : public DXDraw {
 public:
  explicit SdlDisplay(SDL_Window* window);
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  // Makes the renderer and its texture (again, after the device was lost). False with `error`
  // set when there is none.
  bool CreateRenderer(std::string& error);

  bool CanDraw() const override;
  IndexedSurface& Surface() override { return surface_; }
  Canvas& GetCanvas() override { return canvas_; }
  void Fill(std::uint8_t colour) override;
  void SetPalette(const Palette& palette) override;
  const Palette& GetPalette() const override { return palette_; }
  void Flip() override;

 private:
  void DestroyRenderer();

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  IndexedSurface surface_;
  Palette palette_{};
  std::array<std::uint32_t, 256> argb_{};  // of every palette entry
  SdlCanvas canvas_;
};

}  // namespace quarrion::platform
