#include "game/shell/platform/indexed_picture.h"

#include <algorithm>
#include <cstring>

namespace quarrion::platform {

IndexedPicture::IndexedPicture(IndexedSurface pixels, std::optional<std::uint8_t> transparent)
    : pixels_(std::move(pixels)), transparent_(transparent) {
  rowFirstRun_.push_back(0);
  for (int y = 0; y < pixels_.height; ++y) {
    const std::uint8_t* row = pixels_.row(y);
    int x = 0;
    while (x < pixels_.width) {
      while (x < pixels_.width && transparent_ && row[x] == *transparent_) ++x;
      int start = x;
      while (x < pixels_.width && !(transparent_ && row[x] == *transparent_)) ++x;
      if (x > start) runs_.push_back({static_cast<std::int16_t>(start), static_cast<std::int16_t>(x)});
    }
    rowFirstRun_.push_back(static_cast<std::uint32_t>(runs_.size()));
  }
}

void DrawPicture(IndexedSurface& target, const IndexedPicture& picture, int x, int y) {
  const int top = std::max(0, -y);
  const int bottom = std::min(picture.height(), target.height - y);
  const int left = std::max(0, -x);                      // first picture column on the target
  const int right = std::min(picture.width(), target.width - x);  // one past the last
  if (left >= right) return;
  for (int py = top; py < bottom; ++py) {
    const std::uint8_t* src = picture.pixels().row(py);
    std::uint8_t* dst = target.row(py + y) + x;
    for (const auto* run = picture.runsBegin(py); run != picture.runsEnd(py); ++run) {
      const int start = std::max<int>(run->start, left);
      const int end = std::min<int>(run->end, right);
      if (start < end) std::memcpy(dst + start, src + start, static_cast<std::size_t>(end - start));
    }
  }
}

void StretchPicture(IndexedSurface& target, const IndexedPicture& picture, Rect dest) {
  if (dest.empty() || picture.width() == 0 || picture.height() == 0) return;
  const int left = std::max(dest.left, 0), right = std::min(dest.right, target.width);
  const int top = std::max(dest.top, 0), bottom = std::min(dest.bottom, target.height);
  if (left >= right || top >= bottom) return;
  // Source column of every target column, worked out once for the whole picture.
  std::vector<int> column(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x)
    column[static_cast<std::size_t>(x - left)] =
        static_cast<int>(static_cast<long long>(x - dest.left) * picture.width() / dest.width());
  const auto key = picture.transparent();
  for (int y = top; y < bottom; ++y) {
    const int sy = static_cast<int>(static_cast<long long>(y - dest.top) * picture.height() / dest.height());
    const std::uint8_t* src = picture.pixels().row(sy);
    std::uint8_t* dst = target.row(y);
    for (int x = left; x < right; ++x) {
      const std::uint8_t p = src[column[static_cast<std::size_t>(x - left)]];
      if (!key || p != *key) dst[x] = p;
    }
  }
}

}  // namespace quarrion::platform
