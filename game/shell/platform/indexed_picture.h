#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/shell/platform/indexed_surface.h"

namespace quarrion::platform {

// A picture of the image list in the palette's indices, with its transparent index, and the
// runs of drawn pixels of every row worked out once, so that drawing copies whole runs.
class IndexedPicture {
 public:
  IndexedPicture() = default;
  IndexedPicture(IndexedSurface pixels, std::optional<std::uint8_t> transparent);

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  const IndexedSurface& pixels() const { return pixels_; }
  std::optional<std::uint8_t> transparent() const { return transparent_; }

  struct Run {
    std::int16_t start, end;  // columns start..end-1 are drawn
  };
  // The runs of row y, left to right.
  const Run* runsBegin(int y) const { return runs_.data() + rowFirstRun_[static_cast<std::size_t>(y)]; }
  const Run* runsEnd(int y) const { return runs_.data() + rowFirstRun_[static_cast<std::size_t>(y) + 1]; }

 private:
  IndexedSurface pixels_;
  std::optional<std::uint8_t> transparent_;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowFirstRun_;
};

// Draws `picture` with its top-left corner at (x, y), leaving its transparent pixels and
// everything outside `target` untouched.
void DrawPicture(IndexedSurface& target, const IndexedPicture& picture, int x, int y);

// Scales `picture` by nearest neighbour to fill `dest`, transparent pixels left out, clipped.
void StretchPicture(IndexedSurface& target, const IndexedPicture& picture, Rect dest);

}  // namespace quarrion::platform
