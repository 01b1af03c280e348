// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "game/assets/pictures/image.h"

namespace quarrion::assets {

// The game's one 256-colour palette, built from the pictures of the image list.
using Palette = std::array<Rgb, 256>;

// The 16 standard colours, in the order they take their fixed entries: the first eight at entries
// 0..7, the last eight at entries 248..255.
inline constexpr std::array<Rgb, 16> kStandardColours{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// Entries 8..247 are free for the pictures' own colours.
inline constexpr int kFirstFreeEntry = 8;
inline constexpr int kFreeEntryCount = 240;

bool IsStandardColour(Rgb colour);

struct BuiltPalette {
  Palette entries{};   // free entries no picture filled stay black
  int pictureColours = 0;  // distinct colours of the pictures that are not standard colours
  int leftOut = 0;         // of those, how many found no free entry

  bool holdsEveryColour() const { return leftOut == 0; }
};

// The standard colours at their fixed entries, then every picture in index order fills the free
// entries with its colours not yet in the table: first its transparent colour, then its pixels
// row by row. Each colour takes one entry; once the table is full the remaining colours are
// counted in leftOut.
BuiltPalette BuildPalette(const PictureSet& pictures);

// The same palette from each picture's colours in the order the rule above meets them (its
// transparent colour, then each colour of its pixels where it first appears, row by row): a
// colour met again later changes nothing, so these short lists give the palette of the pixels.
BuiltPalette BuildPaletteFromColours(const std::vector<std::vector<Rgb>>& coloursOfPictures);

// One picture's colours in that order, each once.
std::vector<Rgb> ColoursInOrder(const Picture& picture);

// Distinct colours of the given pictures that are not standard colours.
int CountOwnColours(const PictureSet& pictures);

}  // namespace quarrion::assets
