// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/assets/pictures/image.h"

namespace quarrion::assets {

// Fills the text pictures of the image list: the sprite font (30-39, 122-157), the large letters
// of the level intro (159-171), the menu words (80-87, 100-121), the start-level pictures (92-95),
// the title word (88), logo (91), background tiles (89, 90), the credits heading (21) and GAME OVER
// (172). Other indices are left as they are. The same set comes out on every run. Throws
// std::runtime_error when a font cannot be opened.
void AddTextPictures(PictureSet& set);

}  // namespace quarrion::assets
