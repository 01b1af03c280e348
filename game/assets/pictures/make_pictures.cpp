// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the game and the editor's palette and writes them into the game folder:
//   make_pictures --game-dir DIR [--sheets-dir DIR]
// DIR/pictures/000.png .. 172.png, DIR/editor/00.png .. 11.png; with --sheets-dir also the contact
// sheets pictures.png and palette.png there. Fails when the pictures need more colours than the
// game's palette holds.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/contact_sheet.h"
#include "game/assets/pictures/editor_palette.h"
#include "game/assets/pictures/picture_palette.h"
#include "game/assets/pictures/png_file.h"
#include "game/assets/pictures/text/text_pictures.h"

namespace quarrion::assets {
namespace {

namespace fs = std::filesystem;

// The cave art's agreed share of the 240 free palette entries; the text pictures have the rest.
constexpr int kCaveColourBudget = 130;

struct Options {
  fs::path gameDir;
  fs::path sheetsDir;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--game-dir") options.gameDir = argv[i + 1];
    else if (flag == "--sheets-dir") options.sheetsDir = argv[i + 1];
    else return false;
  }
  return argc % 2 == 1 && !options.gameDir.empty();
}

std::string Numbered(int number, int digits) {
  std::string text = std::to_string(number);
  return std::string(static_cast<std::size_t>(digits) - std::min(text.size(), static_cast<std::size_t>(digits)), '0') + text;
}

bool Fail(const std::string& message) {
  std::fprintf(stderr, "make_pictures: %s\n", message.c_str());
  return false;
}

// Cave and text pictures into one set; an index both fill is an error, one neither fills gets a
// small empty see-through picture. Sand is the only opaque picture of the game: any other picture
// drawn without a transparent colour gets kTransparent as its key, which it must not use.
bool Merge(const PictureSet& cave, const PictureSet& text, PictureSet& all) {
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (cave[i] && text[i]) return Fail("picture " + std::to_string(i) + " is drawn twice");
    if (cave[i]) all[i] = cave[i];
    else if (text[i]) all[i] = text[i];
    else all[i] = Picture{Image(1, 1, kTransparent), kTransparent};
    Picture& picture = *all[i];
    if (i == 0 || picture.transparent) continue;
    const std::vector<Rgb>& pixels = picture.image.pixels;
    if (std::find(pixels.begin(), pixels.end(), kTransparent) != pixels.end()) {
      return Fail("picture " + std::to_string(i) + " is opaque but uses the transparent colour");
    }
    picture.transparent = kTransparent;
  }
  return true;
}

bool CheckColours(const PictureSet& cave, const PictureSet& text, const PictureSet& all) {
  const int caveColours = CountOwnColours(cave), textColours = CountOwnColours(text);
  const BuiltPalette palette = BuildPalette(all);
  std::printf("make_pictures: %d colours besides the 16 standard ones (cave art %d, text %d), %d free entries\n",
              palette.pictureColours, caveColours, textColours, kFreeEntryCount);
  if (caveColours > kCaveColourBudget) {
    return Fail("the cave art uses " + std::to_string(caveColours) + " colours, more than its " +
                std::to_string(kCaveColourBudget));
  }
  if (!palette.holdsEveryColour()) {
    return Fail("the pictures use " + std::to_string(palette.pictureColours) +
                " colours besides the standard ones; the palette has room for " +
                std::to_string(kFreeEntryCount));
  }
  return true;
}

bool Write(const fs::path& path, const Picture& picture) {
  if (std::optional<Error> error = WritePicturePng(path, picture)) return Fail(error->message);
  return true;
}

bool WriteSheet(const fs::path& path, const Image& sheet) {
  if (std::optional<Error> error = WriteRgbPng(path, sheet)) return Fail(error->message);
  return true;
}

bool WriteAll(const Options& options, const PictureSet& all, const std::array<Picture, kEditorPaletteCount>& editor) {
  std::error_code ec;
  for (const fs::path& dir : {options.gameDir / "pictures", options.gameDir / "editor"}) {
    fs::create_directories(dir, ec);
    if (ec) return Fail(dir.string() + ": " + ec.message());
  }
  for (int i = 0; i < kPictureCount; ++i) {
    if (!Write(options.gameDir / "pictures" / (Numbered(i, 3) + ".png"), *all[static_cast<std::size_t>(i)])) return false;
  }
  for (int code = 0; code < kEditorPaletteCount; ++code) {
    if (!Write(options.gameDir / "editor" / (Numbered(code, 2) + ".png"), editor[static_cast<std::size_t>(code)])) return false;
  }
  if (options.sheetsDir.empty()) return true;
  fs::create_directories(options.sheetsDir, ec);
  if (ec) return Fail(options.sheetsDir.string() + ": " + ec.message());
  std::vector<SheetEntry> pictures, palette;
  for (int i = 0; i < kPictureCount; ++i) pictures.push_back({i, &*all[static_cast<std::size_t>(i)]});
  for (int code = 0; code < kEditorPaletteCount; ++code) palette.push_back({code, &editor[static_cast<std::size_t>(code)]});
  return WriteSheet(options.sheetsDir / "pictures.png", MakeContactSheet(pictures, 2, 1900)) &&
         WriteSheet(options.sheetsDir / "palette.png", MakeContactSheet(palette, 2, 1000));
}

bool Run(const Options& options) {
  PictureSet cave, text, all;
  art::AddCavePictures(cave);
  try {
    AddTextPictures(text);
  } catch (const std::exception& e) {
    return Fail(std::string("text pictures: ") + e.what());
  }
  if (!Merge(cave, text, all) || !CheckColours(cave, text, all)) return false;
  return WriteAll(options, all, MakeEditorPalette(cave));
}

}  // namespace
}  // namespace quarrion::assets

int main(int argc, char** argv) {
  quarrion::assets::Options options;
  if (!quarrion::assets::ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: make_pictures --game-dir DIR [--sheets-dir DIR]\n");
    return 2;
  }
  return quarrion::assets::Run(options) ? 0 : 1;
}
