// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/mask.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarrion::assets::text {

// Provides the geometry on coverage masks from which layered text effects are built: sampling,
// growing, shifting, cropping and joining. Growing rests on an exact Euclidean distance transform,
// which runs a one-dimensional pass over columns and then over rows; the same transform with the
// test reversed measures depth inside the ink. Distances come back row by row, in the same order
// as a mask's values. The operations leave their inputs unchanged and return new grids.
float Mask::sample(float x, float y) const {
  const float fx = x - 0.5f;
  const float fy = y - 0.5f;
  // Floor rather than truncation matters left of the first centre: x = 0.25 gives fx = -0.25, x0 =
  // -1 and tx = 0.75, so pixel 0 counts for three quarters and the empty outside for the rest.
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const float top = get(x0, y0) * (1 - tx) + get(x0 + 1, y0) * tx;
  const float bottom = get(x0, y0 + 1) * (1 - tx) + get(x0 + 1, y0 + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

namespace {

// Larger than any squared distance inside a picture, small enough to keep doubles exact nearby.
constexpr double kFar = 1e10;

// One-dimensional squared distance transform of the samples f: the lower envelope of the parabolas
// rooted at each sample (Felzenszwalb and Huttenlocher).
void Transform1d(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                 std::vector<double>& z) {
  const int n = static_cast<int>(f.size());
  const auto at = [](auto& list, int i) -> auto& { return list[static_cast<std::size_t>(i)]; };
  // Where the parabolas rooted at q and p cross; q wins to the right of it. Two zero samples at 0
  // and 4 meet at 16 / 8 = 2. Samples must be finite, or the subtraction could yield NaN.
  const auto meet = [&](int q, int p) {
    return ((at(f, q) + double(q) * q) - (at(f, p) + double(p) * p)) / (2.0 * q - 2.0 * p);
  };
  // v[0..k] holds the roots of the envelope from left to right, and root v[i] is lowest between
  // z[i] and z[i + 1].
  int k = 0;
  at(v, 0) = 0;
  at(z, 0) = -std::numeric_limits<double>::infinity();
  at(z, 1) = std::numeric_limits<double>::infinity();
  for (int q = 1; q < n; ++q) {
    double s = meet(q, at(v, k));
    // A newcomer that crosses at or before the start of the last piece hides that piece entirely,
    // so it is dropped. z[0] is minus infinity, which stops this before k falls below 0.
    while (s <= at(z, k)) {
      --k;
      s = meet(q, at(v, k));
    }
    ++k;
    at(v, k) = q;
    at(z, k) = s;
    // The infinite end also stops the walk in the second loop, so k never runs past the last root.
    at(z, k + 1) = std::numeric_limits<double>::infinity();
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (at(z, k + 1) < q) ++k;
    const int p = at(v, k);
    at(d, q) = double(q - p) * (q - p) + at(f, p);
  }
}

// Distance from every pixel to the nearest pixel where `source(x, y)` holds.
template <typename Source>
std::vector<float> DistanceTo(int w, int h, Source source) {
  std::vector<double> grid(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) grid[static_cast<std::size_t>(y * w + x)] = source(x, y) ? 0.0 : kFar;
  // v and z serve both passes, so they are sized for the longer side; z needs one more entry for
  // the closing bound.
  const int n = std::max(w, h);
  std::vector<double> f, d;
  std::vector<int> v(static_cast<std::size_t>(n));
  std::vector<double> z(static_cast<std::size_t>(n + 1));
  f.resize(static_cast<std::size_t>(h));
  d.resize(static_cast<std::size_t>(h));
  // Columns first: the grid then holds squared vertical distances, to which the row pass adds the
  // squared horizontal ones. A source 4 rows and 3 columns away gives 16, then 16 + 9 = 25, and
  // the root is 5.
  for (int x = 0; x < w; ++x) {
    bool any = false;
    for (int y = 0; y < h; ++y) {
      f[static_cast<std::size_t>(y)] = grid[static_cast<std::size_t>(y * w + x)];
      any = any || f[static_cast<std::size_t>(y)] == 0.0;
    }
    if (!any) continue;  // a column without sources stays far everywhere
    Transform1d(f, d, v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<std::size_t>(y * w + x)] = d[static_cast<std::size_t>(y)];
  }
  f.resize(static_cast<std::size_t>(w));
  d.resize(static_cast<std::size_t>(w));
  std::vector<float> distance(grid.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[static_cast<std::size_t>(x)] = grid[static_cast<std::size_t>(y * w + x)];
    // Without any source in the grid every sample is kFar, and each distance comes out as 100000.
    Transform1d(f, d, v, z);
    for (int x = 0; x < w; ++x)
      distance[static_cast<std::size_t>(y * w + x)] = static_cast<float>(std::sqrt(d[static_cast<std::size_t>(x)]));
  }
  return distance;
}

}  // namespace

std::vector<float> DistanceToInk(const Mask& mask) {
  return DistanceTo(mask.width, mask.height, [&](int x, int y) { return mask.at(x, y) >= 0.5f; });
}

std::vector<float> DepthInsideInk(const Mask& mask) {
  // Only pixels within the grid count as empty, so ink touching the border is not shallow there on
  // that account.
  return DistanceTo(mask.width, mask.height, [&](int x, int y) { return mask.at(x, y) < 0.5f; });
}

Mask Grown(const Mask& mask, float radius) {
  const std::vector<float> distance = DistanceToInk(mask);
  Mask grown(mask.width, mask.height);
  // The radius is in grid pixels, so callers multiply by the supersampling scale: 2 final pixels
  // at scale 4 are 8.
  for (std::size_t i = 0; i < distance.size(); ++i) grown.values[i] = distance[i] <= radius ? 1.0f : 0.0f;
  return grown;
}

Mask Shifted(const Mask& mask, int dx, int dy) {
  Mask shifted(mask.width, mask.height);
  // Reading from (x - dx, y - dy) moves ink right and down for positive offsets; ink pushed over
  // the border is lost.
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) shifted.at(x, y) = mask.get(x - dx, y - dy);
  return shifted;
}

Region CoveredRegion(const Mask& mask, int margin) {
  int left = mask.width, top = mask.height, right = -1, bottom = -1;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.at(x, y) > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return {};
  left = std::max(0, left - margin);
  top = std::max(0, top - margin);
  right = std::min(mask.width - 1, right + margin);
  bottom = std::min(mask.height - 1, bottom + margin);
  // right and bottom are inclusive, hence the + 1: ink in columns 10 to 19 with margin 3 becomes 7
  // to 22, a width of 16.
  return {left, top, right - left + 1, bottom - top + 1};
}

// The region must lie inside the mask, as reads are unchecked; CoveredRegion returns such regions,
// and an empty one gives an empty mask.
Mask Cropped(const Mask& mask, const Region& region) {
  Mask cropped(region.width, region.height);
  for (int y = 0; y < region.height; ++y)
    for (int x = 0; x < region.width; ++x) cropped.at(x, y) = mask.at(region.left + x, region.top + y);
  return cropped;
}

Mask Joined(const Mask& a, const Mask& b) {
  Mask joined = a;
  // The maximum keeps overlaps within 0 to 1: 0.6 and 0.7 give 0.7, not 1.3.
  for (std::size_t i = 0; i < joined.values.size(); ++i) joined.values[i] = std::max(a.values[i], b.values[i]);
  return joined;
}

}  // namespace quarrion::assets::text
