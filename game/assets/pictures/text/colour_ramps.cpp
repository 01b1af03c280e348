// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/colour_ramps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarrion::assets::text {

// Turns a position on a dark-to-bright ramp into a floating-point mix of two neighbouring colours,
// and snaps such a mix to the closest colour a palette holds. Shading can so be computed smoothly
// before it is reduced to palette colours. Ramps and palettes must hold at least one colour.
Rgbf ToRgbf(Rgb c) { return {float(c.r), float(c.g), float(c.b)}; }

Rgbf Mix(Rgbf a, Rgbf b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgbf RampAt(Ramp ramp, float t) {
  const float position = std::clamp(t, 0.0f, 1.0f) * float(ramp.size() - 1);
  const auto low = std::min(static_cast<std::size_t>(position), ramp.size() - 1);
  // With 12 colours, t = 0.55 gives position 6.05, so colour 6 takes 5% of colour 7. At t = 1 low
  // is already the last index and high must stop there too.
  const auto high = std::min(low + 1, ramp.size() - 1);
  return Mix(ToRgbf(ramp[low]), ToRgbf(ramp[high]), position - float(low));
}

Palette::Palette(std::initializer_list<Ramp> ramps) {
  for (Ramp ramp : ramps) colours_.insert(colours_.end(), ramp.begin(), ramp.end());
}

Rgb Palette::Nearest(Rgbf colour) const {
  Rgb best = colours_.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (Rgb c : colours_) {
    // Green weighs most and blue least, roughly as the eye judges brightness.
    const float dr = colour.r - float(c.r), dg = colour.g - float(c.g), db = colour.b - float(c.b);
    const float distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = c;
    }
  }
  return best;
}

}  // namespace quarrion::assets::text
