// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the desktop icons of the game and the editor from the pictures the build made:
//   make_icons --game-dir DIR --out DIR
// writes OUT/hicolor/<N>x<N>/apps/quarrion.png and quarredit.png for every icon size.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/assets/icons/icon_art.h"
#include "game/assets/pictures/png_file.h"

namespace fs = std::filesystem;
using namespace quarrion;
using namespace quarrion::assets;

namespace {

bool Load(const fs::path& path, Picture& picture) {
  Expected<Picture> read = ReadPicturePng(path);
  if (!read) {
    std::fprintf(stderr, "make_icons: %s\n", read.error().message.c_str());
    return false;
  }
  picture = std::move(*read);
  return true;
}

bool Write(const fs::path& path, const Icon& icon) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (std::optional<Error> failure = WriteRgbaPng(path, icon.size, icon.size, icon.rgba)) {
    std::fprintf(stderr, "make_icons: %s\n", failure->message.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path gameDir, outDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--game-dir") gameDir = argv[i + 1];
    else if (option == "--out") outDir = argv[i + 1];
  }
  if (gameDir.empty() || outDir.empty()) {
    std::fprintf(stderr, "usage: make_icons --game-dir DIR --out DIR\n");
    return 2;
  }
  // The hero facing the player on sand; the editor's sand, wall, diamond and hero cells.
  Picture sand, hero, cells[4];
  const char* cellFiles[4] = {"01.png", "03.png", "05.png", "11.png"};
  bool ok = Load(gameDir / "editor" / "01.png", sand) && Load(gameDir / "pictures" / "068.png", hero);
  for (int i = 0; i < 4 && ok; ++i) ok = Load(gameDir / "editor" / cellFiles[i], cells[i]);
  if (!ok) return 1;
  for (int size : kIconSizes) {
    const fs::path folder = outDir / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    if (!Write(folder / "quarrion.png", GameIcon(sand, hero, size)) ||
        !Write(folder / "quarredit.png", EditorIcon(cells, size))) {
      return 1;
    }
  }
  return 0;
}
