#include <gtest/gtest.h>

#include <string>

#include "game/shell/platform/nearest_colour.h"
#include "game/shell/platform/raster.h"

namespace quarrion::platform {
namespace {

std::string Show(const IndexedSurface& s) {
  std::string out;
  for (int y = 0; y < s.height; ++y) {
    if (y > 0) out += '/';
    for (int x = 0; x < s.width; ++x) out += static_cast<char>('0' + s.at(x, y));
  }
  return out;
}

TEST(Raster, BoxesAndLinesLeaveOutTheirEndAndClip) {
  IndexedSurface s(5, 3, 0);
  FillBox(s, {-1, -1, 2, 1}, 1);
  DrawLine(s, 1, 2, 5, 2, 2);   // a full-width row from x = 1, end point off the surface
  DrawLine(s, 4, 0, 4, 2, 3);   // down, its end point (4, 2) not drawn
  DrawLine(s, 3, 1, 3, 1, 4);   // no length, nothing
  EXPECT_EQ(Show(s), "11003/00003/02222");
}

TEST(Raster, EllipseRingAndInside) {
  const std::uint8_t brush = 2;
  IndexedSurface filled(7, 7, 0), outline(7, 7, 0);
  DrawEllipse(filled, {0, 0, 7, 7}, 1, &brush);
  DrawEllipse(outline, {0, 0, 7, 7}, 1, nullptr);
  EXPECT_EQ(Show(filled), "0011100/0122210/1222221/1222221/1222221/0122210/0011100");
  EXPECT_EQ(Show(outline), "0011100/0100010/1000001/1000001/1000001/0100010/0011100");
  IndexedSurface big(4, 4, 0);  // centred far outside: clipped, nothing past the edges
  DrawEllipse(big, {-300, -300, 304, 304}, 1, &brush);
  EXPECT_EQ(Show(big), "2222/2222/2222/2222");
}

TEST(NearestEntry, ExactFirstElseClosest) {
  Palette p{};
  p[1] = {255, 0, 0};
  p[2] = {0, 0, 255};
  p[3] = {255, 0, 0};
  p[4] = {250, 250, 250};
  struct Case {
    Rgb colour;
    int entry;
  } cases[] = {{{255, 0, 0}, 1}, {{0, 0, 0}, 0}, {{200, 30, 20}, 1}, {{10, 10, 200}, 2}, {{255, 255, 255}, 4}};
  for (const Case& c : cases) EXPECT_EQ(NearestEntry(p, c.colour), c.entry);
}

}  // namespace
}  // namespace quarrion::platform
