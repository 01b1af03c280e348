// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/level_selector.h"

#include "editor/look.h"

namespace quarrion::editor {

// Builds one button per level and colours the current one. A click only emits levelClicked; the
// marking changes when MarkCurrent is called.
LevelSelector::LevelSelector(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  MakeLabel(this, QStringLiteral("Edit levels:"), {5, 2}, ArialPixels(13), Qt::blue);
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(QString::number(n));
    button->setFont(ArialPixels(13, true));
    // Levels count from 1, columns and rows from 0: level 7 has index 6, so column 1 and row 1, at
    // (30, 43).
    button->setGeometry(6 + 24 * ((n - 1) % 5), 19 + 24 * ((n - 1) / 5), 23, 22);
    connect(button, &QToolButton::clicked, this, [this, n] { emit levelClicked(n); });
    buttons_[static_cast<std::size_t>(n - 1)] = button;
  }
  // Comes after the loop because MarkCurrent touches every button.
  MarkCurrent(1);
}

// The white caption of the current level sits on a dark tile, where it can be read.
void LevelSelector::MarkCurrent(int level) {
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    QToolButton* button = ButtonOf(n);
    const bool current = n == level;
    SetTextColour(button, current ? Qt::white : Qt::red);
    QPalette palette = button->palette();
    // All buttons get the dark colour, but only the current one fills its background with it.
    palette.setColor(QPalette::Button, QColor(0, 0, 128));
    button->setPalette(palette);
    button->setAutoFillBackground(current);
  }
}

}  // namespace quarrion::editor
