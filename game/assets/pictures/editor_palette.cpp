// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/editor_palette.h"

#include "game/assets/pictures/drawing.h"

namespace quarrion::assets {
namespace {

// The game picture each element shows in the palette; the hole shows none, only black.
constexpr int kNoPicture = -1;
constexpr std::array<int, kEditorPaletteCount> kPaletteArt{
    kNoPicture,  // hole: all black
    0,           // sand
    1,           // granite
    17,          // wall: red brick
    6,           // stone
    13,          // diamond
    51,          // heap of diamond: the winged beetle
    56,          // heap of hole: the one-eyed spider
    9,           // lava
    18,          // magic wall: the lighter orange brick of the active wall
    28,          // exit: the arched wooden door
    68,          // Tobbin, facing the player
};

Picture OnBlack(const Picture& picture) {
  Image image(art::kCell, art::kCell, Rgb{0, 0, 0});
  if (picture.transparent) {
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
      if (picture.image.pixels[i] != *picture.transparent) image.pixels[i] = picture.image.pixels[i];
    }
  } else {
    image = picture.image;
  }
  return Picture{std::move(image), std::nullopt};
}

}  // namespace

std::array<Picture, kEditorPaletteCount> MakeEditorPalette(const PictureSet& cave) {
  std::array<Picture, kEditorPaletteCount> palette;
  for (std::size_t code = 0; code < palette.size(); ++code) {
    const int index = kPaletteArt[code];
    palette[code] = index == kNoPicture ? OnBlack(Picture{Image(art::kCell, art::kCell, Rgb{}), std::nullopt})
                                        : OnBlack(*cave[static_cast<std::size_t>(index)]);
  }
  return palette;
}

}  // namespace quarrion::assets
