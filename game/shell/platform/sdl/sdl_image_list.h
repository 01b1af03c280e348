// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/platform/image_list.h"
#include "game/shell/platform/indexed_picture.h"
#include "game/shell/platform/picture_files.h"

namespace quarrion::platform {

// The image list on SDL: the pictures our generator writes as `pictures/000.png` ...
// `pictures/172.png` in the game folder (picture_files.h), in the palette built from them all,
// drawn with the run-based blitter (many times faster than a generic colour-keyed blit for 800
// cells a frame).
class SdlImageList : public ImageList {
 public:
  explicit SdlImageList(PictureFiles files) : pictures_(std::move(files.pictures)), palette_(files.palette) {}
  // Reads every picture; nothing and an error naming the file when one cannot be read.
  static std::unique_ptr<SdlImageList> Load(const std::filesystem::path& gameDir, std::string& error);

  int Count() const override { return static_cast<int>(pictures_.size()); }
  int Width(int index) const override;
  int Height(int index) const override;
  const Palette& BuildPalette() override { return palette_; }
  void Draw(IndexedSurface& target, int index, int x, int y) override;
  void StretchDraw(IndexedSurface& target, int index, Rect dest) override;

  const IndexedPicture& Picture(int index) const { return pictures_[static_cast<std::size_t>(index)]; }

 private:
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  std::vector<IndexedPicture> pictures_;
  Palette palette_{};
};

}  // namespace quarrion::platform
