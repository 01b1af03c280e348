// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/shapes.h"

#include <algorithm>
#include <cmath>

namespace quarrion::assets::text {

namespace {

// Turns geometric tests into coverage masks holding 1 inside a shape. Shape asks the test about
// the centre of each supersampled cell, in final-pixel units, so at scale 4 the first sample lies
// at 0.5 / 4 = 0.125. Polygon, Disc and Stroke supply such tests, and Glint joins two thin
// polygons.
template <typename Inside>
Mask Shape(const Painting& painting, Inside inside) {
  Mask mask = painting.EmptyMask();
  const float s = float(painting.scale());
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (inside(Point{(float(x) + 0.5f) / s, (float(y) + 0.5f) / s})) mask.at(x, y) = 1;
  return mask;
}

}  // namespace

Mask Polygon(const Painting& painting, const std::vector<Point>& corners) {
  return Shape(painting, [&](Point p) {
    // Even-odd crossing test.
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Point a = corners[i], b = corners[j];
      // The first condition rules out horizontal edges, so the division never meets a zero height,
      // and it counts a corner shared by two edges consistently.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  });
}

Mask Disc(const Painting& painting, Point centre, float radius) {
  return Shape(painting, [&](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; });
}

Mask Glint(const Painting& painting, Point centre, float reach, float waist) {
  const float x = centre.x, y = centre.y;
  return Joined(Polygon(painting, {{x, y - reach}, {x + waist, y}, {x, y + reach}, {x - waist, y}}),
                Polygon(painting, {{x - reach, y}, {x, y - waist}, {x + reach, y}, {x, y + waist}}));
}

Mask Stroke(const Painting& painting, Point from, Point to, float width) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  // The floor keeps a stroke whose ends coincide from dividing by zero; it becomes a round dot.
  const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
  return Shape(painting, [&](Point p) {
    // Clamping to the segment makes the round ends: for a stroke from (0, 0) to (10, 0), the point
    // (12, 0) gives t = 1.2, cut to 1, and a distance of 2.
    const float t = std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / length2, 0.0f, 1.0f);
    return std::hypot(p.x - (from.x + t * dx), p.y - (from.y + t * dy)) <= width / 2;
  });
}

}  // namespace quarrion::assets::text
