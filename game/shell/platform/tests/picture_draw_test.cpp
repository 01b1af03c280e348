// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/shell/platform/indexed_picture.h"
#include "game/shell/platform/tests/surface_text.h"

namespace quarrion::platform {
namespace {

// Draws tiny pictures onto surfaces filled with 9 and compares the result as text, one digit a
// pixel and a slash between rows. A 9 left in place therefore shows a pixel that was not drawn,
// whether transparent or clipped.
TEST(DrawPicture, TransparentPixelsAndEveryEdgeClip) {
  const IndexedPicture keyed(ParseSurface("102/030"), 0);
  struct Case {
    const char* what;
    int x, y;
    const char* expected;
  } cases[] = {
      {"inside", 0, 0, "1929/9399/9999"},
      {"cut at the right and the bottom", 2, 1, "9999/9919/9993"},
      {"cut at the left and the top", -1, -1, "3999/9999/9999"},
      {"cut at the left only", -2, 0, "2999/9999/9999"},
      {"cut at the top only", 1, -1, "9939/9999/9999"},
      {"past the right edge", 4, 0, "9999/9999/9999"},
      {"past the left edge", -3, 0, "9999/9999/9999"},
      {"below the bottom", 0, 3, "9999/9999/9999"},
      {"above the top", 0, -2, "9999/9999/9999"},
  };
  for (const Case& c : cases) {
    IndexedSurface target(4, 3, 9);
    // At (-1, -1) only "30" of the picture's second row falls on the surface: the 3 lands in the
    // corner and the 0 is the key, giving "3999".
    DrawPicture(target, keyed, c.x, c.y);
    EXPECT_EQ(ShowSurface(target), c.expected) << c.what;
  }
}

TEST(DrawPicture, OpaquePictureDrawsEveryPixel) {
  IndexedSurface target(3, 2, 9);
  // Without a key, 0 is a colour like the others and overwrites the 9.
  DrawPicture(target, IndexedPicture(ParseSurface("102/030"), std::nullopt), 0, 0);
  EXPECT_EQ(ShowSurface(target), "102/030");
}

TEST(StretchPicture, NearestNeighbourWithTransparencyAndClipping) {
  struct Case {
    const char* what;
    const char* picture;
    std::optional<std::uint8_t> key;
    Rect dest;
    const char* expected;
  } cases[] = {
      {"doubled", "12/34", std::nullopt, {0, 0, 4, 4}, "1122/1122/3344/3344"},
      {"doubled in width only, keyed", "10/03", 0, {0, 0, 4, 2}, "1199/9933/9999/9999"},
      {"halved", "1122/1122/3344/3344", std::nullopt, {1, 1, 3, 3}, "9999/9129/9349/9999"},
      {"cut at the top left", "12/34", std::nullopt, {-2, -2, 2, 2}, "4499/4499/9999/9999"},
      {"cut at the bottom right", "12/34", std::nullopt, {2, 2, 6, 6}, "9999/9999/9911/9911"},
      {"empty rectangle", "12/34", std::nullopt, {2, 2, 2, 4}, "9999/9999/9999/9999"},
  };
  for (const Case& c : cases) {
    IndexedSurface target(4, 4, 9);
    // The scale comes from the whole rectangle and clipping follows: {-2, -2, 2, 2} doubles the
    // picture, and the visible quarter is all 4. Right and bottom are exclusive, so {2, 2, 2, 4}
    // has no width and draws nothing.
    StretchPicture(target, IndexedPicture(ParseSurface(c.picture), c.key), c.dest);
    EXPECT_EQ(ShowSurface(target), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace quarrion::platform
