// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QFrame>
#include <QToolButton>
#include <array>

#include "common/elements.h"

namespace quarrion::editor {

class CellPictures;

// The bar of twelve flat element buttons in one exclusive group: exactly one is down, and
// clicking one chooses the element that painting places.
class PaletteBar : public QFrame {
  Q_OBJECT

 public:
  PaletteBar(const CellPictures& pictures, QWidget* parent);

  void SetSelected(Element element);
  QToolButton* ButtonOf(Element element) const { return buttons_[static_cast<std::size_t>(element)]; }

 signals:
  void elementChosen(Element element);

 private:
  QButtonGroup group_;
  std::array<QToolButton*, kElementCount> buttons_{};
};

}  // namespace quarrion::editor
