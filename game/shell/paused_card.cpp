// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/paused_card.h"

#include "game/shell/platform/canvas.h"
#include "game/shell/platform/dxdraw.h"
#include "game/shell/screens/key_line.h"
#include "game/shell/screens/sprite_text.h"

namespace quarrion::shell {
namespace {

// Centred on the screen, 400 by 170.
constexpr int kLeft = 120;
constexpr int kTop = 150;
constexpr int kRight = 520;
constexpr int kBottom = 320;
constexpr int kBorder = 3;
constexpr int kHeadingY = kTop + 16;
constexpr int kResumesY = kTop + 56;
constexpr int kOthersY = kTop + 90;
// Rows start at y 240, 262 and 284. A fourth at 306 would run into the border, which begins at
// 317, because 12 point text is 16 pixels high.
constexpr int kOthersStep = 22;

constexpr platform::Rgb kBlack{0, 0, 0};
constexpr platform::Rgb kAmber{250, 200, 90};
constexpr platform::Rgb kPale{200, 200, 200};

void DrawFrame(platform::Canvas& canvas) {
  canvas.SetBrushClear(false);
  canvas.SetBrushColour(kAmber);
  canvas.FillRect(kLeft, kTop, kRight, kBottom);
  canvas.SetBrushColour(kBlack);
  // Painting black over all but the outer 3 pixels of the amber box leaves the amber as a border.
  canvas.FillRect(kLeft + kBorder, kTop + kBorder, kRight - kBorder, kBottom - kBorder);
  // Left clear so that the text drawn later gets no background box.
  canvas.SetBrushClear(true);
}

void CentredText(platform::Canvas& canvas, int y, const std::string& text) {
  // The width is measured in the canvas's present font, so SetFont must come first. A text 200
  // pixels wide on the 640 pixel screen starts at x 220.
  canvas.TextOut((platform::kScreenWidth - canvas.TextWidth(text)) / 2, y, text);
}

}  // namespace

void DrawPausedCard(platform::DXDraw& dxDraw, platform::ImageList& images, bool padAttached) {
  platform::Canvas& canvas = dxDraw.GetCanvas();
  DrawFrame(canvas);
  // Ends the canvas run before the heading is drawn straight onto the surface; the canvas is taken
  // up again for the lines below it.
  canvas.Release();
  DrawCentredSpriteText(images, dxDraw.Surface(), "PAUSED", kHeadingY);
  const ControlNames& names = ControlNamesFor(padAttached);
  canvas.SetFont(platform::FontFace::kArial, 14, kAmber);
  CentredText(canvas, kResumesY, names.resumes);
  canvas.SetFont(platform::FontFace::kArial, 12, kPale);
  int y = kOthersY;
  for (const std::string& other : names.pauseOthers) {
    CentredText(canvas, y, other);
    y += kOthersStep;
  }
  canvas.Release();
}

}  // namespace quarrion::shell
