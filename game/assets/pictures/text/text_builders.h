// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/assets/pictures/image.h"
#include "game/assets/pictures/text/font_shelf.h"

// The makers of the groups of text pictures; AddTextPictures runs them all.
namespace quarrion::assets::text {

void AddSpriteFont(PictureSet& set, FontShelf& fonts);      // 30-39, 122-157
void AddLargeLetters(PictureSet& set, FontShelf& fonts);    // 159-171
void AddMenuWords(PictureSet& set, FontShelf& fonts);       // 80-87, 100-121
void AddStartLevelWords(PictureSet& set, FontShelf& fonts); // 92-95
void AddHeadings(PictureSet& set, FontShelf& fonts);        // 21, 88, 172
void AddStoneTiles(PictureSet& set);                        // 89, 90
void AddLogo(PictureSet& set);                              // 91

}  // namespace quarrion::assets::text
