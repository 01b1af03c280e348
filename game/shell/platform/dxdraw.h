// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "game/shell/platform/canvas.h"
#include "game/shell/platform/indexed_surface.h"

namespace quarrion::platform {

using Palette = std::array<Rgb, 256>;

// The drawing surface: a 640x480 back surface of palette indices, one palette of 256 colours,
// a canvas on the back surface, and flip, which shows the back surface on the screen.
class DXDraw {
 public:
  virtual ~DXDraw() = default;

  // False while the window is minimised or the display objects are being re-created: screens
  // then skip their drawing.
  virtual bool CanDraw() const = 0;
  virtual IndexedSurface& Surface() = 0;
  virtual Canvas& GetCanvas() = 0;

  // Fills the whole back surface with one palette entry (0 is black: the game's clear).
  virtual void Fill(std::uint8_t colour) = 0;
  virtual void SetPalette(const Palette& palette) = 0;
  virtual const Palette& GetPalette() const = 0;
  // Presents the back surface; does not wait for the display's retrace. The back surface keeps
  // its pixels.
  virtual void Flip() = 0;
};

}  // namespace quarrion::platform
