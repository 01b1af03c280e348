// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/text_style.h"

#include <algorithm>
#include <cmath>

namespace quarrion::assets::text {

// The rendered capitals may not have exactly the height asked for, so the width is scaled by the
// ratio. Ink 100 wide with capitals 22 high gives about 91 for a height of 20.
float NaturalWidth(FontShelf& fonts, FontId font, std::string_view text, float capHeight) {
  const TextRun run = fonts.Render(font, text, capHeight);
  return float(run.inkWidth()) * capHeight / run.capHeight();
}

// Works backwards: for each cell of the painting's grid it finds the matching spot in the rendered
// run and samples it there. Width and height scale separately, so the text is stretched or
// squeezed to fill place.width. Both place.width and place.capHeight are divisors and must not be
// zero.
Mask PlacedInk(FontShelf& fonts, const Painting& painting, std::string_view text, FontId font,
               const TextPlace& place) {
  const float s = float(painting.scale());
  const TextRun run = fonts.Render(font, text, place.capHeight * s);
  const float scaleX = float(run.inkWidth()) / (place.width * s);
  const float scaleY = run.capHeight() / (place.capHeight * s);
  const float middle = (place.left + place.width / 2) * s;
  const float half = place.width * s / 2;
  Mask ink = painting.EmptyMask();
  // Only the rows and columns the run's ink can land on are sampled.
  const int x0 = std::max(0, int(place.left * s) - 2);
  const int x1 = std::min(ink.width, int((place.left + place.width) * s) + 3);
  // A positive arch raises the middle and needs more rows above; a negative one lowers it and
  // needs more below.
  const float top = place.capTop * s + (float(run.inkTop) - run.capTop) / scaleY - std::max(place.arch, 0.0f) * s;
  const float bottom = place.capTop * s + (float(run.inkBottom) - run.capTop) / scaleY - std::min(place.arch, 0.0f) * s;
  const int y0 = std::max(0, int(top) - 2);
  const int y1 = std::min(ink.height, int(bottom) + 3);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float px = float(x) + 0.5f;
      // The arch is a parabola over the line's width: full lift in the middle, none at the ends.
      const float across = std::clamp((px - middle) / half, -1.0f, 1.0f);
      // With an arch of 6 the middle rises 6 pixels, and a point halfway to either end rises 4.5.
      // Adding the lift to the sampled row moves the ink up.
      const float lift = place.arch * s * (1 - across * across);
      const float sx = float(run.inkLeft) + (px - place.left * s) * scaleX;
      const float sy = run.capTop + (float(y) + 0.5f + lift - place.capTop * s) * scaleY;
      ink.at(x, y) = run.ink.sample(sx, sy);
    }
  return ink;
}

// Paints from back to front: shadow, glow, outline, face. Each layer covers part of the one
// before, so the order matters.
void PaintLetters(Painting& painting, const Mask& wholeInk, const TextStyle& style, float capTop,
                  float capHeight) {
  const float s = float(painting.scale());
  // Work only on the letters' surroundings: the distance fields are the costly part.
  const float reach = style.outlineWidth + style.glowWidth + float(std::max(std::abs(style.shadowX), std::abs(style.shadowY)));
  const Region region = CoveredRegion(wholeInk, int(std::ceil(reach * s)) + 2);
  const Mask ink = Cropped(wholeInk, region);
  // Colour functions receive positions within the cropped region, which is why they can index the
  // distance fields directly.
  const auto paint = [&](const Mask& coverage, auto colourAt) {
    painting.PaintAt(coverage, region.left, region.top, colourAt);
  };
  const auto flat = [](Rgb colour) { return [c = ToRgbf(colour)](int, int) { return c; }; };

  const std::vector<float> distance = DistanceToInk(ink);
  const auto within = [&](float radius) {
    Mask m(ink.width, ink.height);
    for (std::size_t i = 0; i < distance.size(); ++i) m.values[i] = distance[i] <= radius * s ? 1.0f : 0.0f;
    return m;
  };
  const Mask outline = within(style.outlineWidth);

  // The shadow lies under the glow, so that a glow shines on every side.
  if (style.shadowX != 0 || style.shadowY != 0)
    paint(Shifted(outline, style.shadowX * int(s), style.shadowY * int(s)), flat(style.shadow));
  if (!style.glow.empty() && style.glowWidth > 0) {
    // The ramp position is 1 at the outline and 0 at the outer rim. At scale 4, with an outline of
    // 1 and a glow of 3, these lie at 4 and 16, so a distance of 10 gives 0.5.
    const float inner = style.outlineWidth * s, outer = (style.outlineWidth + style.glowWidth) * s;
    paint(within(style.outlineWidth + style.glowWidth), [&](int x, int y) {
      const float d = distance[static_cast<std::size_t>(y * ink.width + x)];
      return RampAt(style.glow, 1 - (d - inner) / (outer - inner));
    });
  }
  paint(outline, flat(style.outline));

  const std::vector<float> depth = style.bevel > 0 ? DepthInsideInk(ink) : std::vector<float>{};
  const float rim = style.bevel * s;
  const auto height = [&](int x, int y) {
    x = std::clamp(x, 0, ink.width - 1);
    y = std::clamp(y, 0, ink.height - 1);
    return std::min(depth[static_cast<std::size_t>(y * ink.width + x)], rim) / rim;
  };
  paint(ink, [&](int x, int y) {
    // Adding region.top turns the cropped row back into a painting row. Parts below the baseline
    // keep the value 1.
    const float down = std::clamp((float(region.top + y) + 0.5f - capTop * s) / (capHeight * s), 0.0f, 1.0f);
    float t = style.faceTop + (style.faceBottom - style.faceTop) * down;
    // With a face from 1.0 to 0.2 and a horizon of 0.5, the ramp falls to 0.6, drops to 0.2 and
    // climbs to 0.68 at the baseline.
    if (style.horizon > 0 && down > style.horizon)
      t = style.faceBottom + (style.faceTop - style.faceBottom) * 0.6f * (down - style.horizon) / (1 - style.horizon);
    if (rim > 0) {
      // The rim slopes up from the edge; slopes facing the upper left catch the light.
      const float gx = (height(x + 1, y) - height(x - 1, y)) / 2 * rim;
      const float gy = (height(x, y + 1) - height(x, y - 1)) / 2 * rim;
      t += style.bevelLight * std::clamp((gx + gy) * 0.7071f, -1.0f, 1.0f);
    }
    return RampAt(style.face, t);
  });
}

void PaintText(Painting& painting, FontShelf& fonts, std::string_view text, const TextStyle& style,
               const TextPlace& place) {
  // The arch is not passed on, so the face's shading follows the unarched capital height.
  PaintLetters(painting, PlacedInk(fonts, painting, text, style.font, place), style, place.capTop,
               place.capHeight);
}

}  // namespace quarrion::assets::text
