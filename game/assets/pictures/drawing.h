// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "game/assets/pictures/image.h"

// Small raster tools the cave art is drawn with: shade ramps, ordered dithering, periodic noise,
// shapes filled pixel by pixel, outlines and mirroring. Everything is deterministic: no clock, no
// global random state.
namespace quarrion::assets::art {

inline constexpr int kCell = 32;

// The shades of one material, darkest first. Art takes every colour from a ramp, which keeps the
// whole set inside the palette budget.
class Ramp {
 public:
  // count shades spread evenly along the line through the key colours.
  Ramp(std::initializer_list<Rgb> keys, int count);

  int size() const { return static_cast<int>(shades_.size()); }
  Rgb operator[](int i) const;  // clamped to the ends
  // The shade for a brightness level 0..1; levels between two shades are mixed by the 4x4
  // ordered pattern at (x, y).
  Rgb Lit(double level, int x, int y) const;
  Rgb Nearest(double level) const;

 private:
  std::vector<Rgb> shades_;
};

// A picture of the given size that shows nothing yet (all kTransparent).
Image Blank(int width = kCell, int height = kCell);
Picture Keyed(Image image);
Picture Opaque(Image image);

bool IsClear(const Image& image, int x, int y);  // outside, or the transparent colour
void FillRect(Image& image, int x, int y, int w, int h, Rgb colour);
void DrawLine(Image& image, double x0, double y0, double x1, double y1, Rgb colour);
// Pixels whose centre lies within radius of the segment.
void DrawThickLine(Image& image, double x0, double y0, double x1, double y1, double radius, Rgb colour);
void FillDisc(Image& image, double cx, double cy, double radius, Rgb colour);

// Gives every clear pixel next to a drawn one (sharing a side) the outline colour.
void Outline(Image& image, Rgb colour);
Image MirrorX(const Image& image);
// Draws the non-transparent pixels of source with their top-left corner at (dx, dy).
void Overlay(Image& target, const Image& source, int dx = 0, int dy = 0);

// 0..1 from the position and seed; the same inputs always give the same value.
double Hash(int x, int y, int seed);
// Smooth 0..1 noise on a lattice of the given cell size, repeating every period lattice cells,
// so that a tile drawn with it joins its neighbours without a seam.
double PeriodicNoise(double x, double y, double cellSize, int period, int seed);
// The threshold 0..1 of the 4x4 ordered dither at (x, y).
double Bayer(int x, int y);

// Brightness 0..1 of a sphere point given by its offset (u, v) from the centre in units of the
// radius (u*u + v*v <= 1), lit from the upper left and front, with a small highlight.
double SphereLight(double u, double v, double shine = 0.5);

// An ellipse lit as a rounded body: the building block of creatures, the hero and stones.
struct Blob {
  double cx = 0, cy = 0, rx = 1, ry = 1;
  const Ramp* ramp = nullptr;
  double bright = 0;  // added to the lit level
  double shine = 0.5;
  double angle = 0;   // turn of the ellipse's axes, radians, clockwise on screen
};
bool InsideBlob(const Blob& blob, double x, double y);
// Paints the blob; where it overlaps something drawn before, its border gets the edge colour so
// the parts stay apart (no edge: it merges with what lies below).
void DrawBlob(Image& image, const Blob& blob, std::optional<Rgb> edge);

}  // namespace quarrion::assets::art
