// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/indexed_picture.h"

#include <algorithm>
#include <cstring>

namespace quarrion::platform {

// Draws pictures of palette indices, leaving transparent pixels out. The constructor prepares a
// mask and sorts each row as empty, full or mixed; DrawPicture clips, then skips, copies or merges
// rows accordingly. StretchPicture uses neither mask nor row kinds and compares each sampled pixel
// with the transparent index. Indices are copied unchanged, so picture and target must share a
// palette.
IndexedPicture::IndexedPicture(IndexedSurface pixels, std::optional<std::uint8_t> transparent)
    : pixels_(std::move(pixels)), transparent_(transparent), mask_(pixels_.width, pixels_.height, 0xFF) {
  for (int y = 0; y < pixels_.height; ++y) {
    int drawn = 0;
    for (int x = 0; x < pixels_.width; ++x) {
      // Without a transparent index every pixel counts as drawn, even one of index 0.
      const bool seeThrough = transparent_ && pixels_.row(y)[x] == *transparent_;
      mask_.row(y)[x] = seeThrough ? 0x00 : 0xFF;
      drawn += seeThrough ? 0 : 1;
    }
    rowKinds_.push_back(drawn == 0 ? RowKind::kEmpty : drawn == pixels_.width ? RowKind::kFull : RowKind::kMixed);
  }
}

namespace {

// dst := src where the mask is set, eight pixels a step.
inline void MergeRow(std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* mask, int count) {
  int i = 0;
  // A count of 20 takes two steps of eight, and the loop below finishes the last four bytes.
  for (; i + 8 <= count; i += 8) {
    // memcpy is used because a clipped row can start at an address not aligned for 64-bit access.
    std::uint64_t d, s, m;
    std::memcpy(&d, dst + i, 8);
    std::memcpy(&s, src + i, 8);
    std::memcpy(&m, mask + i, 8);
    // Each mask byte is 0xFF or 0, so each result byte comes whole from one side and byte order
    // does not matter.
    d = (d & ~m) | (s & m);
    std::memcpy(dst + i, &d, 8);
  }
  for (; i < count; ++i) dst[i] = static_cast<std::uint8_t>((dst[i] & ~mask[i]) | (src[i] & mask[i]));
}

template <int kWidth>
void DrawRows(IndexedSurface& target, const IndexedPicture& picture, int x, int y, int top, int bottom) {
  for (int py = top; py < bottom; ++py) {
    const std::uint8_t* src = picture.pixels().row(py);
    std::uint8_t* dst = target.row(py + y) + x;
    switch (picture.rowKind(py)) {
      case IndexedPicture::RowKind::kEmpty: break;
      case IndexedPicture::RowKind::kFull: std::memcpy(dst, src, kWidth); break;
      case IndexedPicture::RowKind::kMixed: MergeRow(dst, src, picture.maskRow(py), kWidth); break;
    }
  }
}

}  // namespace

void DrawPicture(IndexedSurface& target, const IndexedPicture& picture, int x, int y) {
  // Clips in picture rows: a 32-row picture at y = -10 draws rows 10 to 31, and at y = 460 on a
  // 480-row target rows 0 to 19.
  const int top = std::max(0, -y);
  const int bottom = std::min(picture.height(), target.height - y);
  const int left = std::max(0, -x);                                // first picture column drawn
  const int right = std::min(picture.width(), target.width - x);  // one past the last
  // Only the columns need this test, since the width becomes an unsigned count; an empty row range
  // just runs no loop.
  if (left >= right) return;
  const auto count = static_cast<std::size_t>(right - left);
  if (count == 32) {  // a whole cell row: fixed sizes let the compiler copy it in a few moves
    DrawRows<32>(target, picture, x, y, top, bottom);
    return;
  }
  for (int py = top; py < bottom; ++py) {
    const std::uint8_t* src = picture.pixels().row(py) + left;
    std::uint8_t* dst = target.row(py + y) + x + left;
    switch (picture.rowKind(py)) {
      case IndexedPicture::RowKind::kEmpty: break;
      case IndexedPicture::RowKind::kFull: std::memcpy(dst, src, count); break;
      case IndexedPicture::RowKind::kMixed: MergeRow(dst, src, picture.maskRow(py) + left, right - left); break;
    }
  }
}

void StretchPicture(IndexedSurface& target, const IndexedPicture& picture, Rect dest) {
  // An empty `dest` would make the divisions below divide by zero or a negative size, and an empty
  // picture has no pixel to sample.
  if (dest.empty() || picture.width() == 0 || picture.height() == 0) return;
  const int left = std::max(dest.left, 0), right = std::min(dest.right, target.width);
  const int top = std::max(dest.top, 0), bottom = std::min(dest.bottom, target.height);
  if (left >= right || top >= bottom) return;
  // Source column of every target column, worked out once for the whole picture.
  std::vector<int> column(static_cast<std::size_t>(right - left));
  // Measured from the unclipped dest.left, so clipping does not shift the scaling: with a 32-wide
  // picture and `dest` from -10 to 54, target column 0 takes source column 10 * 32 / 64 = 5. The
  // offset stays below dest.width(), so the result stays below the picture's width. The product is
  // widened to avoid int overflow.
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
