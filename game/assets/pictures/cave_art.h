// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/assets/pictures/image.h"

// The pictures of the cave: cells, creatures and the hero, each at its image-list index.
namespace quarrion::assets::art {

void AddSandPictures(PictureSet& pictures);      // 0 and the worn-edge shapes
void AddRockPictures(PictureSet& pictures);      // granite 1..4, stone 5..8
void AddFirePictures(PictureSet& pictures);      // lava, explosion
void AddDiamondPictures(PictureSet& pictures);   // 13..16
void AddWallPictures(PictureSet& pictures);      // brick and magic wall, exit, flash stripes
void AddCreaturePictures(PictureSet& pictures);  // winged beetle 50..55, spider 56..61
void AddHeroPictures(PictureSet& pictures);      // 63..74

inline void AddCavePictures(PictureSet& pictures) {
  AddSandPictures(pictures);
  AddRockPictures(pictures);
  AddFirePictures(pictures);
  AddDiamondPictures(pictures);
  AddWallPictures(pictures);
  AddCreaturePictures(pictures);
  AddHeroPictures(pictures);
}

// A cut gem with its top-left corner at (left, top), used by the diamond and the winged creature.
// glint 0..3 moves the sparkle across the facets.
void DrawGem(Image& image, double left, double top, double width, double height, int glint);

}  // namespace quarrion::assets::art
