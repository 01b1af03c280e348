// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "game/assets/pictures/image.h"

namespace quarrion::assets {

// One picture on a contact sheet with the number written beside it.
struct SheetEntry {
  int label;
  const Picture* picture;
};

// Every entry magnified scale times with its number above it, laid out in rows no wider than
// maxWidth, on a grey sheet; see-through pixels show a checkerboard so transparency is visible.
Image MakeContactSheet(const std::vector<SheetEntry>& entries, int scale, int maxWidth);

}  // namespace quarrion::assets
