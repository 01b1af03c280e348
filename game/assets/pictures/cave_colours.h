// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/assets/pictures/drawing.h"

// The materials of the cave art. Every colour a cave picture uses comes from one of these ramps,
// so the set stays inside its share of the palette (the generator counts it).
namespace quarrion::assets::art {

inline const Ramp kEarth{{{40, 22, 10}, {92, 54, 26}, {142, 92, 48}, {184, 130, 74}, {220, 172, 112}}, 8};
inline const Ramp kGranite{{{22, 28, 46}, {64, 76, 104}, {116, 132, 164}, {188, 202, 226}}, 8};
inline const Ramp kStone{{{34, 28, 26}, {88, 78, 70}, {146, 134, 118}, {214, 204, 186}}, 8};
inline const Ramp kFire{{{70, 0, 0}, {156, 18, 0}, {222, 64, 0}, {255, 142, 10}, {255, 220, 70}, {255, 250, 210}}, 9};
inline const Ramp kSmoke{{{44, 38, 38}, {86, 78, 76}, {128, 120, 116}}, 4};
inline const Ramp kGem{{{8, 26, 84}, {22, 88, 182}, {60, 170, 232}, {150, 228, 255}, {236, 252, 255}}, 8};
inline const Ramp kBrick{{{62, 14, 8}, {132, 36, 22}, {190, 68, 42}, {232, 124, 90}}, 7};
// The active magic wall glows through these, one ramp per picture after the plain brick.
inline const Ramp kGlowOrange{{{96, 34, 0}, {204, 96, 22}, {252, 176, 88}}, 6};
inline const Ramp kGlowGold{{{104, 72, 0}, {222, 172, 34}, {255, 238, 136}}, 6};
inline const Ramp kGlowPale{{{150, 122, 64}, {250, 230, 164}, {255, 255, 238}}, 6};
inline const Ramp kWood{{{42, 20, 8}, {100, 56, 24}, {160, 102, 52}, {206, 146, 86}}, 7};
inline const Ramp kDark{{{0, 0, 0}, {30, 26, 40}}, 4};
inline const Ramp kFeather{{{58, 46, 110}, {150, 140, 206}, {214, 214, 246}, {255, 255, 255}}, 6};
// The heap-of-diamond creature's shell: green, a colour nothing else in the cave has, so it is
// never taken for a diamond.
inline const Ramp kBeetle{{{8, 36, 14}, {28, 104, 36}, {86, 178, 58}, {190, 240, 120}}, 7};
inline const Ramp kSpider{{{26, 6, 36}, {88, 20, 110}, {160, 62, 182}, {224, 146, 234}}, 7};
inline const Ramp kToad{{{74, 52, 0}, {156, 122, 0}, {224, 192, 22}, {255, 238, 92}, {255, 252, 196}}, 8};
inline const Ramp kBelly{{{214, 190, 120}, {250, 240, 200}}, 3};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kSilver{192, 192, 192};

}  // namespace quarrion::assets::art
