// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/cell_pictures.h"

#include <QColor>
#include <QFile>
#include <string>

#include "common/atomic_file.h"

namespace quarrion::editor {
namespace {

// Loads one picture per element code from a folder and makes sure that each code ends up with a 32
// by 32 pixmap. A picture that is absent, unreadable or of another size is replaced by a flat
// colour and its path is added to missing_, so a bad file does not stop the load.
constexpr int kPictureSize = 32;

// Stand-in colours, by element code, for a picture that could not be read.
constexpr std::array<QRgb, kElementCount> kFallbackColours{
    0x000000, 0x8b5a2b, 0x607080, 0xb03020, 0x909090, 0x40e0ff,
    0x80ffff, 0x800080, 0xff3000, 0xff9040, 0x8b4513, 0xffff00,
};

constexpr std::uintmax_t kMaxPictureBytes = 1u << 20;

// "00.png" .. "11.png", by element code.
std::string PictureName(int code) { return (code < 10 ? "0" : "") + std::to_string(code) + ".png"; }

QPixmap Flat(QRgb colour) {
  QPixmap pixmap(kPictureSize, kPictureSize);
  pixmap.fill(QColor(colour));
  return pixmap;
}

}  // namespace

CellPictures::CellPictures(const std::filesystem::path& folder) {
  for (int code = 0; code < kElementCount; ++code) {
    const std::filesystem::path file = folder / PictureName(code);
    QPixmap pixmap;
    if (const Expected<std::string> bytes = ReadWholeFile(file, kMaxPictureBytes)) {
      pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()));
    }
    // A failed read arrives here too, since the pixmap is then still null. Pictures of another
    // size are not scaled but replaced.
    if (pixmap.isNull() || pixmap.size() != QSize(kPictureSize, kPictureSize)) {
      missing_.append(QFile::decodeName(file.c_str()));
      pixmap = Flat(kFallbackColours[static_cast<std::size_t>(code)]);
    }
    pictures_[static_cast<std::size_t>(code)] = pixmap;
  }
}

}  // namespace quarrion::editor
