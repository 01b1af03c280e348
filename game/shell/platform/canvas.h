// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/assets/pictures/image.h"

namespace quarrion::platform {

using Rgb = assets::Rgb;

// The two system font faces the game writes with: "Arial" and "Courier".
enum class FontFace { kArial, kCourier };

// The surface canvas: drawing with pen, brush and font on the back surface. Colours are given
// as RGB and drawn in the nearest entry of the palette. Nothing is presented.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColour(Rgb colour) = 0;
  virtual void SetBrushColour(Rgb colour) = 0;
  // A clear brush fills nothing: ellipses are outlined only and text has no background.
  virtual void SetBrushClear(bool clear) = 0;
  // Size in points, as the game's screens give it (at 96 pixels per inch).
  virtual void SetFont(FontFace face, int size, Rgb colour) = 0;

  // The ellipse inside the box (left, top)..(right, bottom), bottom-right excluded: filled with
  // the brush and outlined with the pen.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // A pen line from (x1, y1) to (x2, y2), the end point itself not drawn.
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // Fills (left, top)..(right, bottom), bottom-right excluded, with the brush colour.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // Text with its top-left corner at (x, y), in the font colour, on the brush unless it is clear.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  // Ends a run of canvas drawing before the frame is presented.
  virtual void Release() = 0;
};

}  // namespace quarrion::platform
