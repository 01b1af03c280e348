// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "game/assets/pictures/text/painting.h"

namespace quarrion::assets::text {

struct Point {
  float x = 0, y = 0;
};

// Hard-edged shapes on a painting's supersampled grid, in final-pixel coordinates; their edges
// come out smooth when the painting is reduced.
Mask Polygon(const Painting& painting, const std::vector<Point>& corners);
Mask Disc(const Painting& painting, Point centre, float radius);
// A four-pointed star: the glint of light on polished gold or a cut stone.
Mask Glint(const Painting& painting, Point centre, float reach, float waist);
// A stroke of the given width with round ends.
Mask Stroke(const Painting& painting, Point from, Point to, float width);

}  // namespace quarrion::assets::text
