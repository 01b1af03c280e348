// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "game/assets/pictures/image.h"

namespace quarrion::assets::text {

// A colour while it is being mixed, before it is snapped to a palette colour.
struct Rgbf {
  float r = 0, g = 0, b = 0;
};

Rgbf ToRgbf(Rgb c);
Rgbf Mix(Rgbf a, Rgbf b, float t);  // t = 0 gives a, 1 gives b

// A ramp is an ordered run of colours from dark to bright. All text pictures are snapped to a few
// such ramps so that together they spend only a small, fixed part of the game's 256-colour palette.
using Ramp = std::span<const Rgb>;

// The colour at position t (0 = first, 1 = last), interpolated between neighbouring ramp colours.
Rgbf RampAt(Ramp ramp, float t);

inline constexpr std::array<Rgb, 12> kGoldRamp{{{74, 34, 6},
                                                {98, 48, 7},
                                                {124, 64, 10},
                                                {150, 82, 12},
                                                {172, 100, 16},
                                                {194, 120, 20},
                                                {216, 146, 28},
                                                {232, 170, 42},
                                                {244, 194, 62},
                                                {250, 214, 92},
                                                {255, 234, 138},
                                                {255, 250, 205}}};
// The face of a selected item: gold heated to white.
inline constexpr std::array<Rgb, 5> kHotRamp{
    {{250, 190, 40}, {255, 215, 70}, {255, 235, 120}, {255, 248, 180}, {255, 255, 230}}};
inline constexpr std::array<Rgb, 6> kFireRamp{
    {{70, 8, 0}, {120, 20, 0}, {170, 40, 0}, {215, 70, 0}, {245, 110, 10}, {255, 150, 30}}};
// Outlines and drop shadows.
inline constexpr std::array<Rgb, 3> kInkRamp{{{16, 8, 4}, {40, 20, 8}, {64, 32, 12}}};
inline constexpr std::array<Rgb, 7> kSteelRamp{{{40, 48, 60},
                                                {64, 76, 92},
                                                {92, 106, 124},
                                                {124, 138, 156},
                                                {160, 172, 188},
                                                {196, 206, 218},
                                                {230, 236, 244}}};
inline constexpr std::array<Rgb, 7> kIceRamp{{{8, 40, 90},
                                              {16, 70, 140},
                                              {30, 110, 190},
                                              {60, 150, 225},
                                              {110, 195, 245},
                                              {170, 230, 255},
                                              {220, 248, 255}}};
// Red hot to yellow: GAME OVER.
inline constexpr std::array<Rgb, 9> kBlazeRamp{{{70, 0, 0},
                                                {120, 8, 4},
                                                {170, 20, 8},
                                                {214, 44, 12},
                                                {240, 84, 16},
                                                {252, 130, 24},
                                                {255, 180, 40},
                                                {255, 220, 90},
                                                {255, 245, 170}}};
// Dark rock for the menu background, so that every text picture reads on it.
inline constexpr std::array<Rgb, 12> kStoneRamp{{{10, 10, 13},
                                                 {17, 16, 20},
                                                 {24, 23, 27},
                                                 {31, 30, 34},
                                                 {39, 37, 41},
                                                 {47, 45, 48},
                                                 {56, 53, 56},
                                                 {66, 62, 64},
                                                 {77, 72, 73},
                                                 {90, 84, 84},
                                                 {105, 98, 96},
                                                 {122, 114, 110}}};
inline constexpr std::array<Rgb, 4> kWoodRamp{{{60, 30, 12}, {92, 50, 20}, {128, 74, 32}, {162, 102, 48}}};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr std::array<Rgb, 1> kBlackOnly{{kBlack}};
inline constexpr std::array<Rgb, 1> kWhiteOnly{{kWhite}};

// The colours one picture may use; mixed colours are snapped to the nearest of them.
class Palette {
 public:
  Palette(std::initializer_list<Ramp> ramps);
  Rgb Nearest(Rgbf colour) const;

 private:
  std::vector<Rgb> colours_;
};

}  // namespace quarrion::assets::text
