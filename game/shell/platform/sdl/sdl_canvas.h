// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <utility>

#include "game/shell/platform/canvas.h"
#include "game/shell/platform/dxdraw.h"

namespace quarrion::platform {

// Where the two faces are read from: metric-compatible stand-ins for "Arial" and "Courier",
// opened by path so that no font matching can give another face.
std::filesystem::path FontFile(FontFace face);

// The canvas of the SDL drawing surface: our raster routines and SDL2_ttf text on the indexed
// back surface, every colour drawn in its nearest palette entry.
class SdlCanvas : public Canvas {
 public:
  SdlCanvas(IndexedSurface& surface, const Palette& palette);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void SetPenColour(Rgb colour) override { pen_ = colour; }
  void SetBrushColour(Rgb colour) override { brush_ = colour; }
  void SetBrushClear(bool clear) override { brushClear_ = clear; }
  void SetFont(FontFace face, int size, Rgb colour) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void Release() override {}

 private:
  TTF_Font* Font();
  std::uint8_t Entry(Rgb colour) const;

  IndexedSurface& surface_;
  const Palette& palette_;
  Rgb pen_{0, 0, 0}, brush_{255, 255, 255}, fontColour_{0, 0, 0};
  bool brushClear_ = false;
  FontFace face_ = FontFace::kArial;
  int size_ = 10;
  std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
  bool reportedMissingFont_ = false;
};

}  // namespace quarrion::platform
