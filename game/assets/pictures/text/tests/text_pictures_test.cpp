// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/text/text_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace quarrion::assets {
namespace {

// Built once: rendering every picture takes a moment under the sanitizers.
const PictureSet& Built() {
  static const PictureSet set = [] {
    PictureSet s;
    AddTextPictures(s);
    return s;
  }();
  return set;
}

const Picture& At(int index) {
  const auto& slot = Built()[static_cast<std::size_t>(index)];
  if (!slot) ADD_FAILURE() << "picture " << index << " is missing";
  static const Picture empty{Image(1, 1, kTransparent), kTransparent};
  return slot ? *slot : empty;
}

// Coordinates outside the picture count as not visible. The bounds test has to come first, because
// callers pass shifted positions that may be negative.
bool Visible(const Picture& p, int x, int y) {
  return p.image.contains(x, y) && !(p.transparent && p.image.at(x, y) == *p.transparent);
}

// The indices AddTextPictures must fill, 99 in all. 158 is left out on purpose: it sits between
// the sprite font, which ends at 157, and the large letters, which start at 159.
std::vector<int> OwnIndices() {
  std::vector<int> own{21, 88, 89, 90, 91, 92, 93, 94, 95};
  for (int i = 30; i <= 39; ++i) own.push_back(i);
  for (int i = 80; i <= 87; ++i) own.push_back(i);
  for (int i = 100; i <= 157; ++i) own.push_back(i);
  for (int i = 159; i <= 172; ++i) own.push_back(i);
  return own;
}

bool IsOwn(int index) {
  const std::vector<int> own = OwnIndices();
  return std::find(own.begin(), own.end(), index) != own.end();
}

TEST(TextPictures, FillsItsOwnIndicesAndLeavesTheOthersAlone) {
  PictureSet set;
  const Picture marker{Image(2, 3, Rgb{1, 2, 3}), std::nullopt};
  // Slots outside the own list get a marker beforehand, to show that they are neither overwritten
  // nor cleared. 40 and 158 lie right behind the ranges 30-39 and 100-157, where a loop running
  // one too far would land.
  for (int i : {0, 13, 40, 158}) set[static_cast<std::size_t>(i)] = marker;
  AddTextPictures(set);
  for (int i = 0; i < kPictureCount; ++i) {
    const auto& slot = set[static_cast<std::size_t>(i)];
    if (IsOwn(i)) {
      EXPECT_TRUE(slot.has_value()) << "picture " << i;
    } else if (i == 0 || i == 13 || i == 40 || i == 158) {
      ASSERT_TRUE(slot.has_value()) << "picture " << i;
      EXPECT_EQ(slot->image.pixels, marker.image.pixels) << "picture " << i;
    } else {
      // The remaining slots started out empty and must still be so.
      EXPECT_FALSE(slot.has_value()) << "picture " << i;
    }
  }
}

TEST(TextPictures, SpriteGlyphsAreTwentyThreeHighWithTheirAdvanceWidths) {
  struct Glyphs {
    // Picture index of the run's first glyph; the glyph at position i has index first + i.
    int first;
    std::vector<int> widths;
  };
  const Glyphs runs[] = {
      {30, {16, 11, 14, 14, 16, 16, 15, 16, 15, 15}},  // 0-9
      {122, {16, 15, 16, 16, 17, 14, 17, 17, 14, 16, 15, 14, 22,
             19, 18, 14, 23, 16, 16, 18, 18, 16, 28, 18, 16, 18}},  // A-Z
      {148, {8, 8, 8, 14, 8, 21, 21, 16, 11, 11}},  // : . ! ? ' at # $ ( )
  };
  for (const Glyphs& run : runs)
    for (std::size_t i = 0; i < run.widths.size(); ++i) {
      // For example, W is at position 22 of the letters, so it is picture 122 + 22 = 144 and must
      // be 28 wide.
      const int index = run.first + static_cast<int>(i);
      EXPECT_EQ(At(index).image.width, run.widths[i]) << "picture " << index;
      EXPECT_EQ(At(index).image.height, 23) << "picture " << index;
    }
}

TEST(TextPictures, FixedSizePicturesHaveTheirSizes) {
  struct Size {
    // Both ends of the index range are included, so 159 to 171 covers 13 pictures.
    int first, last, width, height;
  };
  const Size sizes[] = {
      {21, 21, 368, 107}, {89, 90, 64, 64}, {159, 171, 50, 60}, {172, 172, 286, 160},
  };
  for (const Size& s : sizes)
    for (int i = s.first; i <= s.last; ++i) {
      EXPECT_EQ(At(i).image.width, s.width) << "picture " << i;
      EXPECT_EQ(At(i).image.height, s.height) << "picture " << i;
    }
}

TEST(TextPictures, EveryPictureButTheTilesIsKeyedOnFuchsiaAndShowsSomething) {
  for (int i : OwnIndices()) {
    const Picture& p = At(i);
    // The counts below are compared with the size of the pixel list, so that list must first match
    // width times height.
    ASSERT_EQ(p.image.pixels.size(), static_cast<std::size_t>(p.image.width * p.image.height));
    const auto visible = std::count_if(p.image.pixels.begin(), p.image.pixels.end(),
                                       [](Rgb c) { return !(c == kTransparent); });
    // The tiles carry no key colour, and none of their pixels may have it either. Every other
    // picture needs both kinds of pixel: some that show and some that let the background through.
    if (i == 89 || i == 90) {
      EXPECT_FALSE(p.transparent.has_value()) << "tile " << i << " must be opaque";
      EXPECT_EQ(visible, static_cast<long>(p.image.pixels.size())) << "tile " << i << " uses the key colour";
    } else {
      ASSERT_TRUE(p.transparent.has_value()) << "picture " << i;
      EXPECT_EQ(*p.transparent, kTransparent) << "picture " << i;
      EXPECT_GT(visible, 0) << "picture " << i << " is empty";
      EXPECT_LT(visible, static_cast<long>(p.image.pixels.size())) << "picture " << i << " has no see-through pixel";
    }
  }
}

// The sixteen basic colours: black, white, two greys, and the full and half-strength primaries and
// their mixtures. They do not count towards the colour limit below.
bool IsStandardColour(Rgb c) {
  static const Rgb standard[] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                 {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  return std::find(std::begin(standard), std::end(standard), c) != std::end(standard);
}

TEST(TextPictures, SpendAtMostAHundredColoursBesidesTheStandardOnes) {
  // One set collects the colours of all the pictures together, so the limit holds for their sum
  // and a shade used in several pictures counts once. Tuples are used because they come with the
  // ordering std::set needs.
  std::set<std::tuple<int, int, int>> colours;
  for (int i : OwnIndices())
    for (Rgb c : At(i).image.pixels)
      if (!IsStandardColour(c)) colours.insert({c.r, c.g, c.b});
  EXPECT_LE(colours.size(), 100u);
}

TEST(TextPictures, AreTheSameOnEveryBuild) {
  // A second, separate build is compared with the cached one, so state carried over from an
  // earlier run would show up as differing pixels.
  PictureSet again;
  AddTextPictures(again);
  for (int i : OwnIndices()) {
    ASSERT_TRUE(again[static_cast<std::size_t>(i)].has_value());
    EXPECT_EQ(again[static_cast<std::size_t>(i)]->image.pixels, At(i).image.pixels) << "picture " << i;
  }
}

// Where the menus draw a resting word and its selected picture on top of it.
struct MenuSpot {
  // Index of the resting picture. The tests take the next index as its selected form, so 80 pairs
  // with 81.
  int resting;
  int x, y;
  int selectedX;  // the selected picture's x (LEVELS is drawn two pixels further right)
};
// The rows of both menus must be listed from top to bottom, since the spacing test compares each
// row with the one after it.
const MenuSpot kTitleMenu[] = {{80, 150, 250, 150}, {82, 215, 300, 215}, {84, 180, 340, 180}, {86, 240, 380, 240}};
const MenuSpot kSetupMenu[] = {{100, 230, 70, 232},  {114, 160, 200, 160}, {102, 150, 250, 150},
                               {104, 150, 300, 150}, {106, 110, 350, 110}, {108, 200, 400, 200}};
// Each value shares its y with the kSetupMenu row it belongs to, which is how the spacing test
// finds its label. Pictures 110 and 112 serve two rows, at y = 250 and y = 350.
const MenuSpot kSetupValues[] = {{116, 450, 200, 450}, {118, 450, 200, 450}, {120, 450, 200, 450},
                                 {110, 420, 250, 420}, {112, 420, 250, 420}, {110, 440, 350, 440},
                                 {112, 440, 350, 440}};

// Mean weighted brightness, on a scale of 0 to 255, of the pixels that differ from the key colour.
// A picture without such pixels gives 0 instead of dividing by zero.
double Brightness(const Picture& p) {
  double sum = 0;
  int n = 0;
  for (Rgb c : p.image.pixels)
    if (!(c == kTransparent)) {
      sum += 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
      ++n;
    }
  return n ? sum / n : 0;
}

TEST(TextPictures, SelectedMenuWordsHideTheRestingWordAndShineBrighter) {
  std::vector<MenuSpot> spots(std::begin(kTitleMenu), std::end(kTitleMenu));
  spots.insert(spots.end(), std::begin(kSetupMenu), std::end(kSetupMenu));
  spots.insert(spots.end(), std::begin(kSetupValues), std::end(kSetupValues));
  for (const MenuSpot& spot : spots) {
    const Picture& resting = At(spot.resting);
    const Picture& selected = At(spot.resting + 1);
    int uncovered = 0;
    // A resting pixel is moved to its screen column and from there into the selected picture. For
    // LEVELS, column 10 is at screen x 240, which is column 8 of the picture drawn at 232. Columns
    // 0 and 1 map to -2 and -1, so they must be empty in the resting word.
    for (int y = 0; y < resting.image.height; ++y)
      for (int x = 0; x < resting.image.width; ++x)
        if (Visible(resting, x, y) && !Visible(selected, x + spot.x - spot.selectedX, y)) ++uncovered;
    EXPECT_EQ(uncovered, 0) << "picture " << spot.resting + 1 << " leaves " << spot.resting << " showing";
    EXPECT_GT(Brightness(selected), Brightness(resting) + 20) << "picture " << spot.resting + 1;
  }
}

// The extent of the visible pixels of a picture drawn at (x, y).
struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
};
Box VisibleBox(int index, int x, int y) {
  const Picture& p = At(index);
  // The box starts inside out, so the first visible pixel sets all four sides. A picture with
  // nothing visible keeps these extreme values.
  Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  for (int py = 0; py < p.image.height; ++py)
    for (int px = 0; px < p.image.width; ++px)
      if (Visible(p, px, py)) box = {std::min(box.left, x + px), std::min(box.top, y + py),
                                     std::max(box.right, x + px + 1), std::max(box.bottom, y + py + 1)};
  return box;
}

TEST(TextPictures, MenuRowsStayClearOfEachOther) {
  // Each row, selected or not, ends above the next row's top.
  const auto checkColumn = [](const MenuSpot* rows, std::size_t n) {
    // The last row has no successor to run into. The limit is the next row's drawing position, not
    // its first visible pixel: picture 80, drawn at y = 250, must end by 300.
    for (std::size_t i = 0; i + 1 < n; ++i)
      for (int offset : {0, 1}) {
        // The resting x serves for the selected picture too, as only the bottom edge is used here.
        const Box box = VisibleBox(rows[i].resting + offset, rows[i].x, rows[i].y);
        EXPECT_LE(box.bottom, rows[i + 1].y) << "picture " << rows[i].resting + offset;
      }
  };
  checkColumn(kTitleMenu, std::size(kTitleMenu));
  checkColumn(kSetupMenu, std::size(kSetupMenu));
  // A setup label ends before its value begins, and a value stays on the screen.
  for (const MenuSpot& value : kSetupValues) {
    const auto label = std::find_if(std::begin(kSetupMenu), std::end(kSetupMenu),
                                    [&](const MenuSpot& row) { return row.y == value.y; });
    // Stops the test before an end iterator is dereferenced, should a value's y match no label.
    ASSERT_NE(label, std::end(kSetupMenu));
    for (int offset : {0, 1}) {
      // The labels that have values are drawn at the same x in both states, so label->x is right
      // for the selected picture as well.
      EXPECT_LT(VisibleBox(label->resting + offset, label->x, label->y).right,
                VisibleBox(value.resting + offset, value.x, value.y).left)
          << "pictures " << label->resting + offset << " and " << value.resting + offset;
      // The right edge is exclusive, so 640 still fits a screen 640 pixels wide.
      EXPECT_LE(VisibleBox(value.resting + offset, value.x, value.y).right, 640);
    }
  }
  // The LEVELS row leaves room for the level-set name written at y = 110.
  EXPECT_LE(VisibleBox(101, 232, 70).bottom, 110);
}

TEST(TextPictures, TitleScreenPicturesFitAroundTheMenu) {
  const Box title = VisibleBox(88, 100, 150);
  EXPECT_LE(title.right, 640);
  EXPECT_LE(title.bottom, 250);  // above PLAY GAME
  const Box logo = VisibleBox(91, 18, 50);
  EXPECT_LE(logo.bottom, 150);
  EXPECT_LE(logo.right, 640);
  const Box strip = VisibleBox(92, 50, 300);
  EXPECT_LE(strip.right, 640);
  EXPECT_EQ(At(92).image.width, At(93).image.width);
  EXPECT_EQ(At(92).image.height, At(94).image.height);
  EXPECT_NE(At(92).image.pixels, At(93).image.pixels);
  EXPECT_NE(At(93).image.pixels, At(94).image.pixels);
  EXPECT_LE(VisibleBox(95, 150, 150).bottom, 300);  // the question stays above the strip
}

// The weights add up to ten, so the result stays within 0 to 255; the division drops the fraction.
// For example, (200, 150, 50) gives 155.
int Luma(Rgb c) { return (3 * c.r + 6 * c.g + c.b) / 10; }

// Mean brightness step from each column (or row) of a tile to the next one, the last step being
// the one across the wrap-around seam.
std::vector<double> Steps(const Image& tile, bool rows) {
  // The width serves as the count in both directions, so the tile must be square.
  const int n = tile.width;
  std::vector<double> steps(static_cast<std::size_t>(n));
  for (int a = 0; a < n; ++a) {
    double sum = 0;
    for (int b = 0; b < n; ++b) {
      const int next = (a + 1) % n;
      const Rgb here = rows ? tile.at(b, a) : tile.at(a, b);
      const Rgb there = rows ? tile.at(b, next) : tile.at(next, b);
      sum += std::abs(Luma(here) - Luma(there));
    }
    steps[static_cast<std::size_t>(a)] = sum / n;
  }
  return steps;
}

TEST(TextPictures, BackgroundTilesRepeatWithoutSeams) {
  for (int index : {89, 90})
    for (bool rows : {false, true}) {
      // A seam would stand out as a jump far above the steps just before and after it.
      const std::vector<double> steps = Steps(At(index).image, rows);
      // steps[62] leads into the last line and steps[0] out of the first. If they are 4 and 6, the
      // seam must stay below 6 * 1.5 + 2 = 11. The added 2 keeps a nearly flat tile from failing
      // over a tiny difference.
      const double around = std::max(steps[62], steps[0]);
      EXPECT_LT(steps[63], around * 1.5 + 2) << "tile " << index << (rows ? " rows" : " columns");
    }
  // The scratches stay inside, so the scratched tile meets its plain neighbours exactly.
  const Image& plain = At(89).image;
  const Image& scratched = At(90).image;
  // Compares the outermost ring of pixels on all four sides.
  for (int i = 0; i < 64; ++i)
    for (int edge : {0, 63}) {
      EXPECT_EQ(scratched.at(i, edge), plain.at(i, edge));
      EXPECT_EQ(scratched.at(edge, i), plain.at(edge, i));
    }
  // Without this, a plain copy of tile 89 would pass as the scratched one.
  EXPECT_NE(scratched.pixels, plain.pixels);
  // Dark enough that gold text reads on it.
  double sum = 0;
  for (Rgb c : plain.pixels) sum += Luma(c);
  EXPECT_LT(sum / double(plain.pixels.size()), 70);
}

}  // namespace
}  // namespace quarrion::assets
