// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/sprite_text.h"

#include <gtest/gtest.h>

#include "game/shell/platform/fake/fake_display.h"
#include "game/shell/screens/level_intro.h"
#include "screens_rig.h"

namespace quarrion::shell::test {
namespace {

// An image list with the shipped glyph widths of the characters used here.
platform::FakeImageList Glyphs() {
  platform::FakeImageList images;
  const std::pair<int, int> widths[] = {{122, 16}, {123, 15}, {153, 21}, {31, 11}, {148, 8}};
  // Only these pictures get a shipped width, so the texts below use no other characters that have
  // a glyph.
  for (const auto& [picture, width] : widths) images.sizes[static_cast<std::size_t>(picture)] = {width, 23};
  return images;
}

// Reduces each draw to picture and left edge, the two values the cases compare.
std::vector<std::pair<int, int>> Drawn(const platform::FakeImageList& images) {
  std::vector<std::pair<int, int>> drawn;
  for (const platform::ImageDraw& draw : images.draws) drawn.emplace_back(draw.index, draw.dest.left);
  return drawn;
}

TEST(SpriteText, MeasuresWhatThePenTravelsWithoutTrailingSpaces) {
  const platform::FakeImageList images = Glyphs();
  struct Case {
    const char* text;
    int width;
  };
  // A space moves the pen by 15, so "A B" is 16 + 15 + 15 = 46 and "  AB" is 30 + 31 = 61.
  // Characters without a glyph add nothing, and neither do spaces at the end.
  const Case cases[] = {
      {"", 0},         {"   ", 0},       {"AB", 31},     {"AB  ", 31},   {"  AB", 61},
      {"ab", 31},      {"A-B", 31},      {"A,B", 31},    {"A\"B", 31},   {"A B", 46},
      {"@", 21},       {"1:", 19},       {"A\x01\xe9", 16},
  };
  for (const Case& c : cases) EXPECT_EQ(MeasureSpriteText(images, c.text), c.width) << c.text;
}

TEST(SpriteText, DrawsEachGlyphAtThePenAndSkipsCharactersWithoutOne) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> drawn;  // picture, x
  };
  // In " A @" the space moves the pen from 100 to 115, where A is drawn; A's 16 and another
  // space's 15 bring it to 146 for the last glyph.
  const Case cases[] = {
      {"aB", {{122, 100}, {123, 116}}},
      {"A-B", {{122, 100}, {123, 116}}},  // touching: the hyphen neither draws nor moves
      {" A @", {{122, 115}, {153, 146}}},
      {"\"", {}},
  };
  for (const Case& c : cases) {
    platform::FakeImageList images = Glyphs();
    platform::IndexedSurface surface(640, 480);
    DrawSpriteText(images, surface, 100, 7, c.text);
    EXPECT_EQ(Drawn(images), c.drawn) << c.text;
    for (const platform::ImageDraw& draw : images.draws) EXPECT_EQ(draw.dest.top, 7);
  }
}

TEST(SpriteText, CentringTruncatesTowardZero) {
  platform::FakeImageList images = Glyphs();
  platform::IndexedSurface surface(640, 480);
  DrawCentredSpriteText(images, surface, "AB  ", 110);  // (640 - 31) / 2
  DrawCentredSpriteText(images, surface, std::string(41, 'A'), 140);  // (640 - 656) / 2
  // 609 / 2 is 304.5 and becomes 304. The spaces at the end of the first text draw nothing, so it
  // makes two draws and the second text begins at draws[2].
  EXPECT_EQ(images.draws[0].dest.left, 304);
  EXPECT_EQ(images.draws[2].dest.left, -8);
}

TEST(LargeLetters, OnlyDigitsAndLowerCaseELVDrawEachAtItsOwnPlaceAHundredMillisecondsApart) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> drawn;
  };
  // Places are 55 apart and a skipped character keeps its own: the space in "level 7" takes 375,
  // so the digit is at 430. Digit d is picture 159 + d, so 7 gives 166 and 1 gives 160.
  const Case cases[] = {
      {"level 7", {{170, 100}, {169, 155}, {171, 210}, {169, 265}, {170, 320}, {166, 430}}},
      {"LEVEL", {}},
      {"e1", {{169, 100}, {160, 155}}},
  };
  for (const Case& c : cases) {
    ScreensRig rig;
    // The title's ticks would otherwise add to the draws and flips counted here.
    rig.timer(kTitleTimer).SetEnabled(false);
    const std::int64_t start = rig.Now();
    const int flips = rig.fake.dxDraw.flips;
    WriteLargeLetters(rig, c.text);
    EXPECT_EQ(Drawn(rig.fake.imageG), c.drawn) << c.text;
    for (const platform::ImageDraw& draw : rig.fake.imageG.draws) EXPECT_EQ(draw.dest.top, 200);
    const int length = static_cast<int>(std::string(c.text).size());
    // Characters that draw nothing still take their 100 ms and a flip: "LEVEL" lasts 500 ms with
    // no picture drawn.
    EXPECT_EQ(rig.Now() - start, 100 * length) << c.text;
    EXPECT_EQ(rig.fake.dxDraw.flips - flips, length) << c.text;
  }
}

}  // namespace
}  // namespace quarrion::shell::test
