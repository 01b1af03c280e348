// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/shell/platform/nearest_colour.h"
#include "game/shell/platform/palette_conversion.h"
#include "game/shell/platform/raster.h"
#include "game/shell/platform/tests/surface_text.h"

namespace quarrion::platform {
namespace {

TEST(Raster, BoxesAndLinesLeaveOutTheirEndAndClip) {
  IndexedSurface s(5, 3, 0);
  FillBox(s, {-1, -1, 2, 1}, 1);
  DrawLine(s, 1, 2, 5, 2, 2);   // a full-width row from x = 1, end point off the surface
  DrawLine(s, 4, 0, 4, 2, 3);   // down, its end point (4, 2) not drawn
  DrawLine(s, 3, 1, 3, 1, 4);   // no length, nothing
  EXPECT_EQ(ShowSurface(s), "11003/00003/02222");
}

TEST(Raster, EllipseRingAndInside) {
  const std::uint8_t brush = 2;
  IndexedSurface filled(7, 7, 0), outline(7, 7, 0);
  DrawEllipse(filled, {0, 0, 7, 7}, 1, &brush);
  DrawEllipse(outline, {0, 0, 7, 7}, 1, nullptr);
  EXPECT_EQ(ShowSurface(filled), "0011100/0122210/1222221/1222221/1222221/0122210/0011100");
  EXPECT_EQ(ShowSurface(outline), "0011100/0100010/1000001/1000001/1000001/0100010/0011100");
  IndexedSurface big(4, 4, 0);  // centred far outside: clipped, nothing past the edges
  DrawEllipse(big, {-300, -300, 304, 304}, 1, &brush);
  EXPECT_EQ(ShowSurface(big), "2222/2222/2222/2222");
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

TEST(PaletteConversion, EveryPixelThroughItsEntryIntoPaddedRows) {
  Palette p{};
  p[1] = {0x12, 0x34, 0x56};
  p[255] = {255, 255, 255};
  IndexedSurface s(2, 2, 0);
  s.pixels = {1, 0, 255, 1};
  std::uint32_t out[2][3] = {{7, 7, 7}, {7, 7, 7}};  // rows of 12 bytes: one pixel of padding
  ConvertToArgb(s, ArgbOfEntries(p), out, 12);
  EXPECT_EQ(out[0][0], 0xFF123456u);
  EXPECT_EQ(out[0][1], 0xFF000000u);
  EXPECT_EQ(out[1][0], 0xFFFFFFFFu);
  EXPECT_EQ(out[1][1], 0xFF123456u);
  EXPECT_EQ(out[0][2], 7u) << "padding untouched";

  // Rows longer than eight pixels go eight at a time, then the rest.
  for (int i = 0; i < 11; ++i) p[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), 0, 0};
  IndexedSurface wide(11, 1, 0);
  for (int i = 0; i < 11; ++i) wide.pixels[static_cast<std::size_t>(10 - i)] = static_cast<std::uint8_t>(i);
  std::uint32_t row[11] = {};
  ConvertToArgb(wide, ArgbOfEntries(p), row, 44);
  for (int x = 0; x < 11; ++x) EXPECT_EQ(row[x], 0xFF000000u | (static_cast<std::uint32_t>(10 - x) << 16)) << x;
}

}  // namespace
}  // namespace quarrion::platform
