// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/assets/pictures/image.h"
#include "game/shell/platform/dxdraw.h"

namespace quarrion::platform {

// As many pictures as the generator writes into the game folder.
inline constexpr int kImageCount = assets::kPictureCount;

// The image list (ImageG): the game's numbered pictures, drawn onto an indexed surface with
// their own transparent colour and clipped at its edges.
class ImageList {
 public:
  virtual ~ImageList() = default;

  virtual int Count() const = 0;
  virtual int Width(int index) const = 0;
  virtual int Height(int index) const = 0;

  // The palette built from the pictures: the 16 standard colours at 0..7 and 248..255, the
  // pictures' own colours in picture order. Pictures are drawn in its entries.
  virtual const Palette& BuildPalette() = 0;

  // Picture `index` with its top-left corner at (x, y). An index outside the list draws nothing.
  virtual void Draw(IndexedSurface& target, int index, int x, int y) = 0;
  // Picture `index` scaled by nearest neighbour to fill `dest`.
  virtual void StretchDraw(IndexedSurface& target, int index, Rect dest) = 0;
};

}  // namespace quarrion::platform
