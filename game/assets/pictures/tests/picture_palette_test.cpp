// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/picture_palette.h"

#include <gtest/gtest.h>

namespace quarrion::assets {
namespace {

Picture Row(std::initializer_list<Rgb> colours, std::optional<Rgb> transparent = std::nullopt) {
  // The image is sized to one pixel per colour, so the assign below puts in exactly as many pixels
  // as its width and height ask for.
  Picture picture{Image(static_cast<int>(colours.size()), 1, Rgb{}), transparent};
  picture.image.pixels.assign(colours);
  return picture;
}

constexpr Rgb kA{10, 20, 30}, kB{40, 50, 60}, kC{70, 80, 90}, kKey{1, 2, 3};

TEST(PicturePalette, StandardColoursKeepTheirEntriesWhateverThePicturesHold) {
  PictureSet pictures;
  pictures[3] = Row({kA, {255, 255, 255}, {0, 0, 0}});
  const BuiltPalette built = BuildPalette(pictures);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(built.entries[static_cast<std::size_t>(i)], kStandardColours[static_cast<std::size_t>(i)]) << i;
    // The upper half sits at the far end: i = 0 compares entry 248 with standard colour 8, i = 7
    // entry 255 with colour 15.
    EXPECT_EQ(built.entries[static_cast<std::size_t>(248 + i)], kStandardColours[static_cast<std::size_t>(8 + i)]) << i;
  }
  EXPECT_EQ(built.entries[8], kA);
  EXPECT_EQ(built.entries[9], Rgb{}) << "white and black are not taken twice";
  EXPECT_EQ(built.pictureColours, 1);
}

TEST(PicturePalette, ColoursFollowPictureOrderThenPixelOrderEachOnce) {
  PictureSet pictures;
  // Picture 7 is stored before picture 2, yet picture 2's colours are expected first: the picture
  // number decides, not the order of insertion.
  pictures[7] = Row({kC, kA});
  pictures[2] = Row({kB, kB, kA}, kKey);  // the transparent colour comes first
  const BuiltPalette built = BuildPalette(pictures);
  EXPECT_EQ(built.entries[8], kKey);
  EXPECT_EQ(built.entries[9], kB);
  EXPECT_EQ(built.entries[10], kA);
  EXPECT_EQ(built.entries[11], kC);
  EXPECT_EQ(built.pictureColours, 4);
  EXPECT_TRUE(built.holdsEveryColour());
}

TEST(PicturePalette, ColoursBeyondTheFreeEntriesAreCountedAsLeftOut) {
  for (const int colours : {240, 241, 300}) {
    Picture many{Image(colours, 1, Rgb{}), std::nullopt};
    // Blue gives only 256 different colours, so from i = 256 the next loop changes green to keep
    // them distinct: colour 256 becomes {1, 2, 0}.
    for (int i = 0; i < colours; ++i) many.image.pixels[static_cast<std::size_t>(i)] = Rgb{1, 1, static_cast<std::uint8_t>(i % 256)};
    for (int i = 256; i < colours; ++i) many.image.pixels[static_cast<std::size_t>(i)].g = 2;
    PictureSet pictures;
    pictures[0] = many;
    const BuiltPalette built = BuildPalette(pictures);
    EXPECT_EQ(built.pictureColours, colours);
    // With 240 free entries, 240 colours leave out none, 241 leave out one and 300 leave out
    // sixty.
    EXPECT_EQ(built.leftOut, colours - kFreeEntryCount);
    EXPECT_EQ(built.holdsEveryColour(), colours <= kFreeEntryCount);
    EXPECT_EQ(built.entries[247], (Rgb{1, 1, 239})) << "the last free entry holds the 240th colour";
    EXPECT_EQ(built.entries[248], kStandardColours[8]) << "overflow never reaches the fixed entries";
  }
}

}  // namespace
}  // namespace quarrion::assets
