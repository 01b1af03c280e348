/*
 * Loads one picture per element code and fills its slot, with a flat colour where loading fails,
 * so a lookup after construction finds a 32x32 pixmap for each code.
 */
#include "editor/cell_pictures.h"

#include <QColor>
#include <QDir>

namespace quarrion::editor {
namespace {

constexpr int kPictureSize = 32;

// Stand-in colours, by element code, for a picture that could not be read.
constexpr std::array<QRgb, kElementCount> kFallbackColours{
    0x000000, 0x8b5a2b, 0x607080, 0xb03020, 0x909090, 0x40e0ff,
    0x80ffff, 0x800080, 0xff3000, 0xff9040, 0x8b4513, 0xffff00,
};

QPixmap Flat(QRgb colour) {
  QPixmap pixmap(kPictureSize, kPictureSize);
  pixmap.fill(QColor(colour));
  return pixmap;
}

}  // namespace

CellPictures::CellPictures(const QString& folder) {
  const QDir dir(folder);
  for (int code = 0; code < kElementCount; ++code) {
    // Two digits, zero-padded: code 7 reads "07.png".
    const QString file = dir.filePath(QStringLiteral("%1.png").arg(code, 2, 10, QLatin1Char('0')));
    QPixmap pixmap(file);
    // A readable picture of another size is replaced too, and listed as missing.
    if (pixmap.isNull() || pixmap.size() != QSize(kPictureSize, kPictureSize)) {
      missing_.append(file);
      pixmap = Flat(kFallbackColours[static_cast<std::size_t>(code)]);
    }
    pictures_[static_cast<std::size_t>(code)] = pixmap;
  }
}

}  // namespace quarrion::editor
