// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "game/assets/pictures/picture_palette.h"
#include "game/shell/platform/sdl/sdl_image_list.h"

namespace quarrion::platform {
namespace {

// Picture `index` drawn onto a surface filled with `background` gives, through the palette,
// exactly the file's colours where the file is opaque and the background where it is not.
void ExpectDrawnAsInFile(SdlImageList& list, int index) {
  // A failed ASSERT in this helper returns from the helper alone, so the calling test goes on to
  // its next picture.
  SDL_Surface* file = IMG_Load(PictureFile(QUARRION_TEST_GAME_DIR, index).c_str());
  ASSERT_NE(file, nullptr);
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which lets the loop
  // read px[0] to px[3] by position.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  const std::uint8_t background = 250;  // lime, used by no picture's transparent colour
  // The picture is drawn at (2, 2) on a target 4 larger each way, so a border 2 pixels wide stays
  // around it. The check of (0, 0) at the end relies on that border.
  IndexedSurface target(rgba->w + 4, rgba->h + 4, background);
  list.Draw(target, index, 2, 2);
  const Palette& palette = list.BuildPalette();
  int wrong = 0;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond 4 * w.
      const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
      const std::uint8_t drawn = target.at(x + 2, y + 2);
      // Only alpha 0 counts as transparent; a pixel with any other alpha must match the file's
      // colour.
      const bool ok = px[3] == 0 ? drawn == background : palette[drawn] == Rgb{px[0], px[1], px[2]};
      wrong += ok ? 0 : 1;
    }
  EXPECT_EQ(wrong, 0) << "picture " << index;
  EXPECT_EQ(target.at(0, 0), background);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(file);
}

TEST(SdlImageList, LoadsThePicturesIntoTheGamePalette) {
  std::string error;
  auto list = SdlImageList::Load(QUARRION_TEST_GAME_DIR, error);
  ASSERT_NE(list, nullptr) << error;
  EXPECT_EQ(list->Count(), kImageCount);
  const Palette& palette = list->BuildPalette();
  // The 16 standard colours sit at both ends of the palette: 0 to 7 at the same index, 8 to 15 at
  // 248 to 255. With i = 2, standard colour 10 is expected at 250, the background index used
  // above.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(palette[static_cast<std::size_t>(i)], assets::kStandardColours[static_cast<std::size_t>(i)]);
    EXPECT_EQ(palette[static_cast<std::size_t>(248 + i)], assets::kStandardColours[static_cast<std::size_t>(8 + i)]);
  }
  for (int index : {0, 13, 68, 172}) ExpectDrawnAsInFile(*list, index);
  EXPECT_EQ(list->Width(172), 286);
  EXPECT_EQ(list->Height(172), 160);
}

TEST(SdlImageList, MissingPictureNamesTheFile) {
  std::string error;
  EXPECT_EQ(SdlImageList::Load("/nonexistent-game-folder", error), nullptr);
  EXPECT_NE(error.find("pictures/000.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace quarrion::platform
