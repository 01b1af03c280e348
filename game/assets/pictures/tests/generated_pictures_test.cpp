// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the pictures the build drew into the game folder, read back from the files the game and
// the editor load.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "game/assets/pictures/picture_palette.h"
#include "game/assets/pictures/png_file.h"

namespace quarrion::assets {
namespace {

namespace fs = std::filesystem;

const fs::path kGameDir = QUARRION_GAME_DIR;

// Pads the index to three digits, so picture 7 is pictures/007.png.
fs::path PicturePath(const fs::path& gameDir, int index) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.png", index);
  return gameDir / "pictures" / name;
}

// Two digits here, so code 7 is editor/07.png.
fs::path PalettePath(const fs::path& gameDir, int code) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d.png", code);
  return gameDir / "editor" / name;
}

Picture Load(const fs::path& path) {
  Expected<Picture> picture = ReadPicturePng(path);
  // ADD_FAILURE records the failure without leaving the function. An unreadable file yields an
  // empty picture, and the remaining files still load.
  if (!picture) ADD_FAILURE() << picture.error().message;
  return picture ? *picture : Picture{};
}

// The pictures of cells, creatures and the hero.
const std::vector<int>& CavePictureIndices() {
  // Built once, on the first call. The ranges and lists add up to 21 + 9 + 14 + 17 + 5 = 66
  // indices.
  static const std::vector<int> indices = [] {
    std::vector<int> v;
    for (int i = 0; i <= 20; ++i) v.push_back(i);
    for (int i : {28, 29, 40, 41, 42, 43, 44, 45, 46}) v.push_back(i);
    for (int i = 48; i <= 61; ++i) v.push_back(i);
    for (int i = 63; i <= 79; ++i) v.push_back(i);
    for (int i : {96, 97, 98, 99, 158}) v.push_back(i);
    return v;
  }();
  return indices;
}

// Reads all the files once and shares them between the tests as static data. Tests must not change
// them; one that needs altered pixels works on a copy.
class GeneratedPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Fills every slot, with an empty picture where loading failed, so that Pic can dereference a
    // slot without testing it.
    for (int i = 0; i < kPictureCount; ++i) pictures_[static_cast<std::size_t>(i)] = Load(PicturePath(kGameDir, i));
    for (int code = 0; code < 12; ++code) palette_[static_cast<std::size_t>(code)] = Load(PalettePath(kGameDir, code));
  }
  static const Picture& Pic(int index) { return *pictures_[static_cast<std::size_t>(index)]; }

  static PictureSet pictures_;
  static std::array<Picture, 12> palette_;
};
PictureSet GeneratedPictures::pictures_;
std::array<Picture, 12> GeneratedPictures::palette_;

TEST_F(GeneratedPictures, CaveAndPalettePicturesAreCellSized) {
  for (int i : CavePictureIndices()) {
    EXPECT_EQ(Pic(i).image.width, 32) << i;
    EXPECT_EQ(Pic(i).image.height, 32) << i;
  }
  for (const Picture& p : palette_) {
    EXPECT_EQ(p.image.width, 32);
    EXPECT_EQ(p.image.height, 32);
  }
}

TEST_F(GeneratedPictures, SandIsTheOnlyOpaquePictureInTheGameAndThePaletteIsOpaque) {
  for (int i = 0; i < kPictureCount; ++i) {
    if (i == 0) {
      EXPECT_FALSE(Pic(i).transparent);
    } else {
      EXPECT_EQ(Pic(i).transparent, kTransparent) << i;
    }
  }
  for (const Picture& p : palette_) EXPECT_FALSE(p.transparent);
}

TEST_F(GeneratedPictures, TextPicturesHaveTheSizesTheScreensLayOutWith) {
  constexpr std::array<int, 10> kDigitWidths{16, 11, 14, 14, 16, 16, 15, 16, 15, 15};
  constexpr std::array<int, 26> kLetterWidths{16, 15, 16, 16, 17, 14, 17, 17, 14, 16, 15, 14, 22,
                                              19, 18, 14, 23, 16, 16, 18, 18, 16, 28, 18, 16, 18};
  constexpr std::array<int, 10> kSignWidths{8, 8, 8, 14, 8, 21, 21, 16, 11, 11};  // 148 .. 157
  std::vector<std::array<int, 3>> sizes;  // index, width, height
  for (int i = 0; i < 10; ++i) sizes.push_back({30 + i, kDigitWidths[static_cast<std::size_t>(i)], 23});
  for (int i = 0; i < 26; ++i) sizes.push_back({122 + i, kLetterWidths[static_cast<std::size_t>(i)], 23});
  for (int i = 0; i < 10; ++i) sizes.push_back({148 + i, kSignWidths[static_cast<std::size_t>(i)], 23});
  for (int i = 159; i <= 171; ++i) sizes.push_back({i, 50, 60});
  sizes.push_back({172, 286, 160});
  sizes.push_back({21, 368, 107});
  sizes.push_back({89, 64, 64});
  sizes.push_back({90, 64, 64});
  for (const auto& [index, width, height] : sizes) {
    EXPECT_EQ(Pic(index).image.width, width) << index;
    EXPECT_EQ(Pic(index).image.height, height) << index;
  }
}

// Restates the side bits and the picture table of the sand art, which are private to its source
// file. A change to a shape has to be made in both places, or this test fails.
TEST_F(GeneratedPictures, EverySandShapeIsWornOnExactlyTheSidesThatAreNotSand) {
  constexpr int kUp = 1, kRight = 2, kDown = 4, kLeft = 8;
  struct Shape {
    int picture, worn;
  };
  // Sand frames 1..9 in order: the sides of the mask table for each frame.
  constexpr std::array<Shape, 9> kShapes{{{40, kUp | kLeft},
                                          {48, kUp | kRight},
                                          {49, kRight | kDown},
                                          {79, kDown | kLeft},
                                          {96, kUp | kDown | kLeft},
                                          {97, kUp | kRight | kLeft},
                                          {98, kUp | kRight | kDown},
                                          {99, kRight | kDown | kLeft},
                                          {158, kUp | kRight | kDown | kLeft}}};
  auto clearAlong = [](const Picture& p, int side) {
    int clear = 0;
    for (int t = 10; t < 22; ++t) {  // the middle of the side, away from the corners
      // The side fixes one coordinate and t walks the other: kRight reads x = 31 with y from 10 to
      // 21, kDown reads y = 31 with x from 10 to 21.
      const int x = side == kLeft ? 0 : side == kRight ? 31 : t;
      const int y = side == kUp ? 0 : side == kDown ? 31 : t;
      clear += p.image.at(x, y) == kTransparent;
    }
    return clear;
  };
  for (const Shape& shape : kShapes) {
    for (int side : {kUp, kRight, kDown, kLeft}) {
      // All 12 samples must be clear on a worn side and none on the others, so a partly worn edge
      // fails either way. Picture 40 has worn = 1 | 8 = 9: sides 1 and 8 expect 12, sides 2 and 4
      // expect 0.
      EXPECT_EQ(clearAlong(Pic(shape.picture), side), shape.worn & side ? 12 : 0)
          << "picture " << shape.picture << ", side " << side;
    }
  }
  // Picture 0 is the full sand field, which may have no clear pixel on any side.
  for (int side : {kUp, kRight, kDown, kLeft}) EXPECT_EQ(clearAlong(Pic(0), side), 0);
}

TEST_F(GeneratedPictures, EveryFrameOfAnAnimationDiffersFromTheOthers) {
  const std::vector<std::vector<int>> animations{
      {1, 2, 3, 4},                  // granite looks
      {5, 6, 7, 8},                  // the stone turning
      {9, 10, 11, 12, 45, 46},       // lava
      {13, 14, 15, 16},              // diamond sparkle
      {17, 18, 19, 20},              // the magic wall changing colour
      {28, 29},                      // exit closed and open
      {41, 42, 43, 44},              // explosion
      {50, 51, 52, 53, 54, 55},      // winged beetle
      {56, 57, 58, 59, 60, 61},      // spider
      {63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74},  // the hero
      {75, 76, 77, 78},              // flash stripes
  };
  for (const std::vector<int>& frames : animations) {
    for (std::size_t a = 0; a < frames.size(); ++a) {
      for (std::size_t b = a + 1; b < frames.size(); ++b) {
        EXPECT_NE(Pic(frames[a]).image.pixels, Pic(frames[b]).image.pixels) << frames[a] << " and " << frames[b];
      }
    }
  }
}

// At play size a creature that shows the diamond's colours is taken for a diamond: the
// heap-of-diamond creature shares none of them but black and white, and is mostly green.
TEST_F(GeneratedPictures, TheHeapOfDiamondCreatureSharesNoColourWithTheDiamond) {
  std::vector<Rgb> diamond;
  for (int index = 13; index <= 16; ++index)
    for (const Rgb& c : Pic(index).image.pixels) diamond.push_back(c);
  const auto isDiamondColour = [&](const Rgb& c) {
    return c != Rgb{0, 0, 0} && c != Rgb{255, 255, 255} && std::find(diamond.begin(), diamond.end(), c) != diamond.end();
  };
  for (int index = 50; index <= 55; ++index) {
    int drawn = 0, shared = 0, green = 0;
    for (const Rgb& c : Pic(index).image.pixels) {
      if (c == kTransparent) continue;
      ++drawn;
      shared += isDiamondColour(c);
      green += c.g > c.r + 20 && c.g > c.b + 20;
    }
    EXPECT_EQ(shared, 0) << "picture " << index;
    EXPECT_GT(green, drawn / 4) << "picture " << index;
  }
}

TEST_F(GeneratedPictures, FlashStripesGetDarkerFrom78To75) {
  auto blackRows = [](const Picture& p) {
    int rows = 0;
    // Only column 0 is read, so one pixel stands for its whole row. That holds as long as the
    // stripes run across the full width.
    for (int y = 0; y < 32; ++y) rows += p.image.at(0, y) == Rgb{0, 0, 0};
    return rows;
  };
  EXPECT_GT(blackRows(Pic(75)), blackRows(Pic(76)));
  EXPECT_GT(blackRows(Pic(76)), blackRows(Pic(77)));
  EXPECT_GT(blackRows(Pic(77)), blackRows(Pic(78)));
  // Together with the lines above this demands a strict chain, 75 > 76 > 77 > 78 > 0, so even the
  // brightest frame keeps some black rows.
  EXPECT_GT(blackRows(Pic(78)), 0);
}

TEST_F(GeneratedPictures, PaletteButtonsShareTheGameArtOnBlack) {
  // Element code and the game picture its button shows.
  const std::vector<std::array<int, 2>> shared{{1, 0}, {2, 1}, {4, 6}, {5, 13}, {6, 51}, {7, 56}, {8, 9}};
  for (const auto& [code, index] : shared) {
    // A copy, since the loop below overwrites pixels and the loaded pictures are shared by the
    // whole suite.
    Image onBlack = Pic(index).image;
    for (Rgb& c : onBlack.pixels) {
      // Replacing the key colour with black gives what the button has to show, as buttons carry no
      // transparency. Picture 0 has no key and is expected to match as it is.
      if (c == kTransparent) c = Rgb{0, 0, 0};
    }
    EXPECT_EQ(palette_[static_cast<std::size_t>(code)].image.pixels, onBlack.pixels) << "element " << code;
  }
  for (const Rgb& c : palette_[0].image.pixels) EXPECT_EQ(c, (Rgb{0, 0, 0})) << "the hole is all black";
}

TEST_F(GeneratedPictures, ThePaletteBuiltFromThePicturesHoldsEveryColourTheyUse) {
  const BuiltPalette built = BuildPalette(pictures_);
  EXPECT_TRUE(built.holdsEveryColour()) << built.pictureColours << " colours";
  // leftOut is 0 exactly when this count is at most 240, so both checks fail together; this one
  // prints the count against the limit.
  EXPECT_LE(built.pictureColours, kFreeEntryCount);
  // Starts with empty slots, which BuildPalette skips, so only the cave pictures are counted.
  // Their limit of 130 leaves at least 110 of the 240 free entries for the other pictures.
  PictureSet cave;
  for (int i : CavePictureIndices()) cave[static_cast<std::size_t>(i)] = pictures_[static_cast<std::size_t>(i)];
  EXPECT_LE(CountOwnColours(cave), 130) << "the cave art's share of the palette";

  const auto& entries = built.entries;
  for (const std::optional<Picture>& p : pictures_) {
    for (const Rgb& c : p->image.pixels) {
      // Looks the colours up in the table itself, independently of the counters. ASSERT ends the
      // test at the first missing colour instead of reporting every pixel that uses it.
      ASSERT_NE(std::find(entries.begin(), entries.end(), c), entries.end());
    }
  }
}

TEST_F(GeneratedPictures, TheGameLoadsThemAsIndexedSurfacesWithTheirColourKey) {
  // Picture 0 is the opaque case; the other three must arrive with a colour key.
  for (int index : {0, 13, 63, 172}) {
    SDL_Surface* surface = IMG_Load(PicturePath(kGameDir, index).string().c_str());
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_INDEX8) << index;
    Uint32 key = 0;
    // SDL_GetColorKey returns 0 only if the surface has a key, so the result doubles as the test
    // for one.
    const bool keyed = SDL_GetColorKey(surface, &key) == 0;
    EXPECT_EQ(keyed, index != 0) << index;
    if (keyed) {
      // On an indexed surface the key is a palette index, not a colour, and has to be looked up
      // before it can be compared.
      const SDL_Color c = surface->format->palette->colors[key];
      EXPECT_EQ((Rgb{c.r, c.g, c.b}), kTransparent) << index;
    }
    SDL_FreeSurface(surface);
  }
}

// Every file below dir, as relative path and bytes.
std::vector<std::pair<std::string, std::string>> FilesBelow(const fs::path& dir) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
    // Paths are kept relative to dir, so that files from two different run folders can compare
    // equal.
    if (e.is_regular_file()) files.emplace_back(fs::relative(e.path(), dir).string(), *ReadWholeFile(e.path()));
  }
  // Directory iteration has no specified order; without sorting, two identical trees could give
  // different lists.
  std::sort(files.begin(), files.end());
  return files;
}

// Runs the real generator twice as a separate process, each time into its own empty folder, and
// compares every path and byte.
TEST(PictureGenerator, TwoRunsWriteTheSameBytes) {
  const fs::path scratch = fs::path(QUARRION_TEST_SCRATCH) / "make_pictures";
  std::vector<std::vector<std::pair<std::string, std::string>>> runs;
  for (const char* run : {"first", "second"}) {
    const fs::path dir = scratch / run;
    // Files left by an earlier test run would otherwise join the list and upset the count.
    fs::remove_all(dir);
    // The single quotes keep paths with spaces in one piece for the shell. Normal output is
    // discarded, while error output still shows.
    const std::string command = std::string("'") + QUARRION_MAKE_PICTURES + "' --game-dir '" + (dir / "game").string() +
                                "' --sheets-dir '" + (dir / "sheets").string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    runs.push_back(FilesBelow(dir));
  }
  // Both output folders lie below dir, so the total is 173 pictures, 12 palette buttons and 2
  // sheets: 187 files.
  EXPECT_EQ(runs[0].size(), 173u + 12u + 2u);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing the contents of whole PNG files.
  EXPECT_TRUE(runs[0] == runs[1]);
}

}  // namespace
}  // namespace quarrion::assets
