// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <array>
#include <filesystem>

#include "common/elements.h"

namespace quarrion::editor {

// The twelve 32x32 element pictures the palette and the grid show, read from the editor/ folder
// the asset generator fills beside the programs ("00.png" .. "11.png", by element code). A
// missing or unreadable picture becomes a flat colour square so the editor stays usable; the
// names of the files that failed are kept for the start-up warning. The files are read by their
// path's own bytes, so a folder whose name is not valid UTF-8 still has its pictures.
class CellPictures {
 public:
  explicit CellPictures(const std::filesystem::path& folder);

  const QPixmap& Of(Element element) const { return pictures_[static_cast<std::size_t>(element)]; }
  const QStringList& missing() const { return missing_; }

 private:
  std::array<QPixmap, kElementCount> pictures_;
  QStringList missing_;
};

}  // namespace quarrion::editor
