// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_image_list.h"

namespace quarrion::platform {

// Holds either the whole picture set or, after a failed read, nothing. Size and draw requests
// check the index first, so one outside the list measures 0 by 0 and draws nothing; Picture itself
// makes no check and needs a valid index.
std::unique_ptr<SdlImageList> SdlImageList::Load(const std::filesystem::path& gameDir, std::string& error) {
  Expected<PictureFiles> files = ReadPictureFiles(gameDir);
  if (!files) {
    error = files.error().message;
    return nullptr;
  }
  return std::make_unique<SdlImageList>(std::move(*files));
}

int SdlImageList::Width(int index) const { return Valid(index) ? Picture(index).width() : 0; }
int SdlImageList::Height(int index) const { return Valid(index) ? Picture(index).height() : 0; }

void SdlImageList::Draw(IndexedSurface& target, int index, int x, int y) {
  if (Valid(index)) DrawPicture(target, Picture(index), x, y);
}

void SdlImageList::StretchDraw(IndexedSurface& target, int index, Rect dest) {
  if (Valid(index)) StretchPicture(target, Picture(index), dest);
}

}  // namespace quarrion::platform
