// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/atomic_file.h"

namespace quarrion::assets {
namespace {

namespace fs = std::filesystem;

fs::path Scratch(const char* name) {
  const fs::path dir = fs::path(QUARRION_TEST_SCRATCH) / "png_file";
  // Does nothing when the folder is already there, so each test can ask for its path without any
  // set-up order.
  fs::create_directories(dir);
  return dir / name;
}

Picture Sample(std::optional<Rgb> transparent) {
  Picture picture{Image(3, 2, Rgb{200, 10, 10}), transparent};
  // One pixel holds the key colour in both variants; without a transparent colour it must come
  // back as an ordinary pixel.
  picture.image.at(1, 0) = kTransparent;
  picture.image.at(2, 1) = Rgb{0, 90, 250};
  return picture;
}

bool HasChunk(const fs::path& path, std::string_view chunk) {
  // Looks for the chunk's name in the raw bytes instead of parsing the file, which must exist
  // because the result is dereferenced directly.
  return ReadWholeFile(path)->find(chunk) != std::string::npos;
}

TEST(PictureFile, KeyedAndOpaquePicturesComeBackAsTheyWereWritten) {
  for (const std::optional<Rgb> key : {std::optional<Rgb>(kTransparent), std::optional<Rgb>()}) {
    const fs::path path = Scratch(key ? "keyed.png" : "opaque.png");
    ASSERT_FALSE(WritePicturePng(path, Sample(key)));
    const Expected<Picture> read = ReadPicturePng(path);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->image.width, 3);
    EXPECT_EQ(read->image.height, 2);
    EXPECT_EQ(read->image.pixels, Sample(key).image.pixels);
    EXPECT_EQ(read->transparent, key);
    EXPECT_EQ(HasChunk(path, "tRNS"), key.has_value()) << path;
    EXPECT_FALSE(HasChunk(path, "tIME")) << "the bytes must not depend on when they were written";
  }
}

TEST(PictureFile, ReadingRefusesWhatIsNotAPalettePicture) {
  const fs::path rgb = Scratch("rgb.png");
  ASSERT_FALSE(WriteRgbPng(rgb, Sample(std::nullopt).image));
  const fs::path cut = Scratch("cut.png");
  ASSERT_FALSE(WritePicturePng(cut, Sample(kTransparent)));
  const std::string whole = *ReadWholeFile(cut);
  // Half the bytes keep the PNG signature but lose the end of the file, so the reader has to
  // notice the missing data itself.
  ASSERT_FALSE(SaveFileAtomically(cut, whole.substr(0, whole.size() / 2)));

  for (const fs::path& path : {rgb, cut, Scratch("missing.png")}) {
    const Expected<Picture> read = ReadPicturePng(path);
    ASSERT_FALSE(read) << path;
    EXPECT_NE(read.error().message.find(path.string()), std::string::npos) << read.error().message;
  }
}

}  // namespace
}  // namespace quarrion::assets
