// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/icons/icon_art.h"

#include <png.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace quarrion::assets {
namespace {

// Builds an opaque checkerboard whose red is 0 or 255 by turns, so averages are easy to work out
// by hand. The first three tests run it through Resample and RoundCorners in memory. The last one
// instead opens the finished icon files under QUARRION_ICON_DIR, so those must have been drawn
// before it runs.
Icon Checker(int size) {
  Icon icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      std::uint8_t* p = icon.pixel(x, y);
      p[0] = (x + y) % 2 ? 255 : 0, p[1] = 10, p[2] = 20, p[3] = 255;
    }
  return icon;
}

TEST(IconArt, WholeFactorsRepeatPixelsAndHalvingAverages) {
  const Icon source = Checker(4);
  const Icon up = Resample(source, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(up.pixel(x, y)[0], source.pixel(x / 4, y / 4)[0]) << x << "," << y;
  const Icon down = Resample(source, 2);
  // The mean is 510 / 4 = 127.5, and lround rounds halves away from zero.
  EXPECT_EQ(down.pixel(1, 1)[0], 128);  // two black, two red
  EXPECT_EQ(down.pixel(1, 1)[3], 255);
}

TEST(IconArt, SeeThroughPixelsDoNotDarkenTheAverage) {
  Icon source = Checker(2);
  source.pixel(0, 0)[3] = 0;  // black, but invisible
  const Icon down = Resample(source, 1);
  EXPECT_EQ(down.pixel(0, 0)[0], 170);  // two red of three visible
  // Three of four source pixels are opaque: 255 * 3 / 4 = 191.25.
  EXPECT_EQ(down.pixel(0, 0)[3], 191);
}

TEST(IconArt, RoundedCornersAreClearAndEdgesStay) {
  Icon icon = Checker(32);
  RoundCorners(icon, 6);
  EXPECT_EQ(icon.pixel(0, 0)[3], 0);
  EXPECT_EQ(icon.pixel(31, 31)[3], 0);
  EXPECT_EQ(icon.pixel(16, 0)[3], 255);
  EXPECT_EQ(icon.pixel(16, 16)[3], 255);
  // The corner circle is centred on (6, 6): the sample at 1.875 lies about 5.8 away and counts,
  // the one at 1.125 about 6.9 away and does not.
  const int edge = icon.pixel(1, 1)[3];  // on the curve: partly covered
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
}

// The build's icons: every size of both programs, square RGBA of the size their folder names.
TEST(IconArt, TheBuildDrewEverySize) {
  for (int size : kIconSizes) {
    for (const char* program : {"quarrion", "quarredit"}) {
      const std::string path = std::string(QUARRION_ICON_DIR) + "/hicolor/" + std::to_string(size) + "x" +
                               std::to_string(size) + "/apps/" + program + ".png";
      png_image image{};
      // libpng's simplified API refuses an image whose version is not set before reading begins.
      image.version = PNG_IMAGE_VERSION;
      ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
      EXPECT_EQ(image.width, static_cast<png_uint_32>(size)) << path;
      EXPECT_EQ(image.height, static_cast<png_uint_32>(size)) << path;
      EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_ALPHA) << path;
      png_image_free(&image);
    }
  }
}

}  // namespace
}  // namespace quarrion::assets
