// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <vector>

#include "game/assets/pictures/text/shapes.h"
#include "game/assets/pictures/text/text_builders.h"
#include "game/assets/pictures/text/text_style.h"

namespace quarrion::assets::text {

namespace {

constexpr int kSize = 96;
constexpr int kScale = 4;

// A flat-faced stone of the diamond: its corners and its place on the ice ramp (light comes from
// the upper left).
struct Facet {
  std::vector<Point> corners;
  float light;
};

// A brilliant seen from the side: five crown facets above the girdle, four pavilion facets meeting
// at the culet.
std::vector<Facet> DiamondFacets() {
  const Point g0{20, 50}, g1{32, 50}, g2{44, 50}, g3{56, 50}, g4{68, 50};
  const Point t0{31, 40}, t1{57, 40}, culet{44, 80};
  return {
      {{g0, t0, g1}, 0.85f},   {{t0, g2, g1}, 1.0f},    {{t0, t1, g2}, 0.7f},
      {{t1, g3, g2}, 0.5f},    {{t1, g4, g3}, 0.35f},   {{g0, g1, culet}, 0.62f},
      {{g1, g2, culet}, 0.8f}, {{g2, g3, culet}, 0.42f}, {{g3, g4, culet}, 0.22f},
  };
}

// The pick's head: a crescent bent away from the handle, thick at the eye and pointed at both ends.
Mask PickHead(const Painting& painting) {
  const Point a{46, 13}, b{88, 53}, bulge{73, 27};
  std::vector<Point> outer, inner;
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = float(i) / kSteps;
    const float u = 1 - t;
    const Point p{u * u * a.x + 2 * u * t * bulge.x + t * t * b.x, u * u * a.y + 2 * u * t * bulge.y + t * t * b.y};
    const Point d{2 * u * (bulge.x - a.x) + 2 * t * (b.x - bulge.x), 2 * u * (bulge.y - a.y) + 2 * t * (b.y - bulge.y)};
    const float length = std::hypot(d.x, d.y);
    const Point normal{-d.y / length, d.x / length};
    const float half = 1.0f + 5.0f * std::sin(t * 3.14159265f);
    outer.push_back({p.x - normal.x * half, p.y - normal.y * half});
    inner.push_back({p.x + normal.x * half, p.y + normal.y * half});
  }
  outer.insert(outer.end(), inner.rbegin(), inner.rend());
  return Polygon(painting, outer);
}

TextStyle Dressed(Ramp face, float bevel, float top, float bottom) {
  TextStyle style;
  style.face = face;
  style.faceTop = top;
  style.faceBottom = bottom;
  style.bevel = bevel;
  style.bevelLight = 0.4f;
  style.outline = kInkRamp[0];
  style.outlineWidth = 1.5f;
  return style;
}

void PaintBadge(Painting& painting) {
  const Point centre{47, 49};
  Mask ring = Disc(painting, centre, 41);
  PaintLetters(painting, ring, Dressed(kGoldRamp, 3.0f, 1.0f, 0.2f), 8, 82);
  const float s = float(painting.scale());
  painting.Paint(Disc(painting, centre, 36.5f), [&](int x, int y) {
    const float d = std::hypot((float(x) + 0.5f) / s - 38, (float(y) + 0.5f) / s - 40);
    return RampAt(kStoneRamp, 0.8f - d / 80);
  });
}

void PaintPick(Painting& painting) {
  PaintLetters(painting, Stroke(painting, {14, 88}, {71, 29}, 7.0f), Dressed(kWoodRamp, 2.0f, 1.0f, 0.1f), 20, 64);
  PaintLetters(painting, PickHead(painting), Dressed(kSteelRamp, 2.0f, 1.0f, 0.2f), 10, 34);
}

void PaintDiamond(Painting& painting) {
  Mask whole = painting.EmptyMask();
  const std::vector<Facet> facets = DiamondFacets();
  for (const Facet& facet : facets) whole = Joined(whole, Polygon(painting, facet.corners));
  painting.PaintFlat(Grown(whole, 2.0f * float(painting.scale())), ToRgbf(kIceRamp[0]));
  for (const Facet& facet : facets)
    painting.PaintFlat(Polygon(painting, facet.corners), RampAt(kIceRamp, facet.light));
  // A glint on the upper left of the crown.
  painting.PaintFlat(Glint(painting, {30, 41}, 9, 1.6f), ToRgbf(kWhite));
}

}  // namespace

// The title emblem: a diamond before a miner's pick on a gold-rimmed stone badge.
void AddLogo(PictureSet& set) {
  Painting painting(kSize, kSize, kScale);
  PaintBadge(painting);
  PaintPick(painting);
  PaintDiamond(painting);
  set[91] = painting.Resolve(Palette{kGoldRamp, kStoneRamp, kWoodRamp, kSteelRamp, kIceRamp, kInkRamp,
                                     kBlackOnly, kWhiteOnly});
}

}  // namespace quarrion::assets::text
