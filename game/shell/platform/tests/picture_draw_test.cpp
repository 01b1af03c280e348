#include <gtest/gtest.h>

#include <string>

#include "game/shell/platform/indexed_picture.h"

namespace quarrion::platform {
namespace {

// Surfaces written as digit rows joined by '/', for example "12/34".
IndexedSurface Parse(const std::string& text) {
  int width = static_cast<int>(text.find('/') == std::string::npos ? text.size() : text.find('/'));
  IndexedSurface s(width, static_cast<int>((text.size() + 1) / static_cast<std::size_t>(width + 1)));
  std::size_t i = 0;
  for (char c : text)
    if (c != '/') s.pixels[i++] = static_cast<std::uint8_t>(c - '0');
  return s;
}

std::string Show(const IndexedSurface& s) {
  std::string out;
  for (int y = 0; y < s.height; ++y) {
    if (y > 0) out += '/';
    for (int x = 0; x < s.width; ++x) out += static_cast<char>('0' + s.at(x, y));
  }
  return out;
}

TEST(DrawPicture, TransparentPixelsAndEveryEdgeClip) {
  const IndexedPicture keyed(Parse("102/030"), 0);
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
    DrawPicture(target, keyed, c.x, c.y);
    EXPECT_EQ(Show(target), c.expected) << c.what;
  }
}

TEST(DrawPicture, OpaquePictureDrawsEveryPixel) {
  IndexedSurface target(3, 2, 9);
  DrawPicture(target, IndexedPicture(Parse("102/030"), std::nullopt), 0, 0);
  EXPECT_EQ(Show(target), "102/030");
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
    StretchPicture(target, IndexedPicture(Parse(c.picture), c.key), c.dest);
    EXPECT_EQ(Show(target), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace quarrion::platform
