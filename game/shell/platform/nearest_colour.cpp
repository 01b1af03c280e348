// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/nearest_colour.h"

namespace quarrion::platform {

// Scans the entries in order and keeps the best so far, with -1 meaning none yet. The strict
// comparison lets the lowest of equals stand, and an exact match ends the scan.
std::uint8_t NearestEntry(const Palette& palette, Rgb colour) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const Rgb& p = palette[static_cast<std::size_t>(i)];
    const long dr = p.r - colour.r, dg = p.g - colour.g, db = p.b - colour.b;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
      if (distance == 0) break;
    }
  }
  return static_cast<std::uint8_t>(best);
}

}  // namespace quarrion::platform
