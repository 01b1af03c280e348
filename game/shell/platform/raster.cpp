// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace quarrion::platform {
namespace {

// Draws boxes, lines and ellipses into an indexed surface, mostly as horizontal runs of pixels.
// `Span` fills a half-open run and `Plot` sets a single pixel for sloping and vertical lines. Both
// clip to the surface, so the shape code may hand them coordinates outside it.
void Plot(IndexedSurface& target, int x, int y, std::uint8_t colour) {
  if (target.contains(x, y)) target.row(y)[x] = colour;
}

void Span(IndexedSurface& target, int y, int from, int to, std::uint8_t colour) {
  if (y < 0 || y >= target.height) return;
  from = std::max(from, 0);
  to = std::min(to, target.width);
  // A run wholly off the surface ends up with `from` at or past `to`; without the test the
  // negative length would become a huge size.
  if (from < to) std::memset(target.row(y) + from, colour, static_cast<std::size_t>(to - from));
}

// Columns [first, last) of row y whose pixel centres lie inside the ellipse of centre (cx, cy)
// and radii (rx, ry); false when the row misses it.
bool EllipseSpan(double cx, double cy, double rx, double ry, int y, int& first, int& last) {
  if (rx <= 0 || ry <= 0) return false;
  const double dy = (y + 0.5 - cy) / ry;
  if (dy * dy >= 1.0) return false;
  const double half = rx * std::sqrt(1.0 - dy * dy);
  // A pixel's centre is at its column plus 0.5. With `cx` 5 and `half` 3, `first` is 2 and `last`
  // is 8, covering the centres 2.5 to 7.5.
  first = static_cast<int>(std::ceil(cx - half - 0.5));
  last = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
  return first < last;
}

}  // namespace

void FillBox(IndexedSurface& target, Rect box, std::uint8_t colour) {
  for (int y = box.top; y < box.bottom; ++y) Span(target, y, box.left, box.right, colour);
}

void DrawLine(IndexedSurface& target, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  if (x1 == x2 && y1 == y2) return;
  // The end point is left out in either direction: 2 to 5 fills columns 2 to 4, and 5 to 2 fills 3
  // to 5.
  if (y1 == y2) {  // the wipes draw full-width rows: one span
    Span(target, y1, std::min(x1, x2 + 1), std::max(x1 + 1, x2), colour);
    return;
  }
  // Bresenham's method, with `dy` held negative so that one error term serves both axes.
  int err = dx + dy;
  while (x1 != x2 || y1 != y2) {
    Plot(target, x1, y1, colour);
    // Both tests use this one copy, so a single pass can step in x and y together and move
    // diagonally.
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x1 += sx; }
    if (e2 <= dx) { err += dx; y1 += sy; }
  }
}

void DrawEllipse(IndexedSurface& target, Rect box, std::uint8_t pen, const std::uint8_t* brush) {
  if (box.empty()) return;
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = box.width() / 2.0, ry = box.height() / 2.0;
  const int top = std::max(box.top, 0), bottom = std::min(box.bottom, target.height);
  for (int y = top; y < bottom; ++y) {
    int first = 0, last = 0;
    if (!EllipseSpan(cx, cy, rx, ry, y, first, last)) continue;
    int innerFirst = 0, innerLast = 0;
    // The ring is what lies between this ellipse and one with radii smaller by one. Where the row
    // misses the inner one, as at the top and bottom or in a tiny box, the whole run is pen.
    const bool inner = EllipseSpan(cx, cy, rx - 1, ry - 1, y, innerFirst, innerLast);
    if (!inner) {
      Span(target, y, first, last, pen);
      continue;
    }
    Span(target, y, first, innerFirst, pen);
    Span(target, y, innerLast, last, pen);
    if (brush != nullptr) Span(target, y, innerFirst, innerLast, *brush);
  }
}

}  // namespace quarrion::platform
