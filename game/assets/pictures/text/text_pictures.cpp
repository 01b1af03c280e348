// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/text_pictures.h"

#include "game/assets/pictures/text/font_shelf.h"
#include "game/assets/pictures/text/text_builders.h"

namespace quarrion::assets {

// Runs seven picture makers over one set; the five that draw text share a single font shelf, which
// lives only as long as this call.
void AddTextPictures(PictureSet& set) {
  text::FontShelf fonts;
  text::AddSpriteFont(set, fonts);
  text::AddLargeLetters(set, fonts);
  text::AddMenuWords(set, fonts);
  text::AddStartLevelWords(set, fonts);
  text::AddHeadings(set, fonts);
  text::AddStoneTiles(set);
  text::AddLogo(set);
}

}  // namespace quarrion::assets
