// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/play_view.h"

#include <algorithm>

namespace quarrion::shell {
namespace {

constexpr int kCell = 32;
constexpr int kGlide = 16;

// One axis: the hero may stray up to `ahead` cells past the camera and `behind` cells before it.
struct Axis {
  int ahead;
  int behind;
  int lowest;   // camera clamp: the view then starts at cell 0
  int highest;  // ... and ends at the cave's last cell
};
constexpr Axis kHorizontal{6, 7, 10, 30};
constexpr Axis kVertical{4, 5, 7, 12};

void FollowAxis(const Axis& axis, int hero, int& camera, int& view) {
  if (hero - camera > axis.ahead) camera = hero + 1;
  if (hero - camera < -axis.behind) camera = hero;
  camera = std::clamp(camera, axis.lowest, axis.highest);
  const int target = (axis.lowest - camera) * kCell;
  if (view > target) view -= kGlide;
  if (view < target) view += kGlide;
}

}  // namespace

void PlayView::Follow(int heroX, int heroY) {
  FollowAxis(kHorizontal, heroX, CameraX, ViewX);
  FollowAxis(kVertical, heroY, CameraY, ViewY);
}

}  // namespace quarrion::shell
