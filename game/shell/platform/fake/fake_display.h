// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/image_list.h"

namespace quarrion::platform {

// A canvas that writes each call into `log` as one line of text, for example
// "pen 255,0,0", "brush 0,0,0", "brushclear 1", "font Arial 18 255,255,255",
// "ellipse 10 20 30 40", "line 0 5 640 5", "fill 0 0 10 10", "text 220 200 P L E A S E",
// "release". Text is measured as 10 pixels a character, 20 high.
class FakeCanvas : public Canvas {
 public:
  void SetPenColour(Rgb colour) override;
  void SetBrushColour(Rgb colour) override;
  void SetBrushClear(bool clear) override;
  void SetFont(FontFace face, int size, Rgb colour) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override { return 10 * static_cast<int>(text.size()); }
  int TextHeight(const std::string&) override { return 20; }
  void Release() override { log.push_back("release"); }

  std::vector<std::string> log;
};

// A drawing surface with a real 640x480 back surface (the fake image list draws nothing into
// it, the fill does), counting flips and fills.
class FakeDXDraw : public DXDraw {
 public:
  FakeDXDraw() : surface_(kScreenWidth, kScreenHeight) {}

  bool CanDraw() const override { return canDraw; }
  IndexedSurface& Surface() override { return surface_; }
  Canvas& GetCanvas() override { return canvas; }
  void Fill(std::uint8_t colour) override;
  void SetPalette(const Palette& p) override { palette = p; ++paletteSets; }
  const Palette& GetPalette() const override { return palette; }
  void Flip() override { ++flips; }

  bool canDraw = true;
  int flips = 0;
  int fills = 0;
  int paletteSets = 0;
  Palette palette{};
  FakeCanvas canvas;

 private:
  IndexedSurface surface_;
};

// One draw of the fake image list.
struct ImageDraw {
  int index = 0;
  Rect dest;  // where the picture went: its size at (x, y), or the stretch rectangle
  bool stretched = false;
  friend bool operator==(const ImageDraw&, const ImageDraw&) = default;
};

// An image list of 173 pictures, each 32x32 unless `sizes` says otherwise, that records draws.
class FakeImageList : public ImageList {
 public:
  FakeImageList();

  int Count() const override { return kImageCount; }
  int Width(int index) const override;
  int Height(int index) const override;
  const Palette& BuildPalette() override { return palette; }
  void Draw(IndexedSurface& target, int index, int x, int y) override;
  void StretchDraw(IndexedSurface& target, int index, Rect dest) override;

  struct Size {
    int width = 32, height = 32;
  };
  std::vector<Size> sizes;
  std::vector<ImageDraw> draws;
  Palette palette{};
};

}  // namespace quarrion::platform
