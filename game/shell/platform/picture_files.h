// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

#include "common/error.h"
#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/indexed_picture.h"

namespace quarrion::platform {

// The image list's pictures as drawn: every picture in the entries of the palette built from them
// all, with that palette.
struct PictureFiles {
  std::vector<IndexedPicture> pictures;
  Palette palette{};
};

// Reads `pictures/000.png` ... `pictures/172.png` of the game folder, several files at a time on
// the processors the program may use. A picture that is missing or damaged gives an error naming
// its file (the lowest index, when several are).
Expected<PictureFiles> ReadPictureFiles(const std::filesystem::path& gameDir);

// The path of picture `index` in the game folder.
std::filesystem::path PictureFile(const std::filesystem::path& gameDir, int index);

}  // namespace quarrion::platform
