// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/shell/platform/indexed_surface.h"

namespace quarrion::platform {

// A picture of the image list in the palette's indices, with its transparent index. Worked out
// once: a mask of its drawn pixels (0xFF drawn, 0 see-through) and which rows are wholly drawn or
// wholly see-through, so that drawing copies whole rows, skips empty ones and merges the rest
// eight pixels at a time.
class IndexedPicture {
 public:
  IndexedPicture() = default;
  IndexedPicture(IndexedSurface pixels, std::optional<std::uint8_t> transparent);

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  const IndexedSurface& pixels() const { return pixels_; }
  std::optional<std::uint8_t> transparent() const { return transparent_; }

  enum class RowKind : std::uint8_t { kEmpty, kFull, kMixed };
  RowKind rowKind(int y) const { return rowKinds_[static_cast<std::size_t>(y)]; }
  const std::uint8_t* maskRow(int y) const { return mask_.row(y); }

 private:
  IndexedSurface pixels_;
  std::optional<std::uint8_t> transparent_;
  IndexedSurface mask_;
  std::vector<RowKind> rowKinds_;
};

// Draws `picture` with its top-left corner at (x, y), leaving its transparent pixels and
// everything outside `target` untouched.
void DrawPicture(IndexedSurface& target, const IndexedPicture& picture, int x, int y);

// Scales `picture` by nearest neighbour to fill `dest`, transparent pixels left out, clipped.
void StretchPicture(IndexedSurface& target, const IndexedPicture& picture, Rect dest);

}  // namespace quarrion::platform
