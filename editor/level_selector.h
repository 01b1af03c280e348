// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QToolButton>
#include <array>

#include "common/level_record.h"

namespace quarrion::editor {

// "Edit levels:" and twenty flat buttons, five a row. The current level's caption is white, the
// others red; the buttons never stay pressed.
class LevelSelector : public QFrame {
  Q_OBJECT

 public:
  explicit LevelSelector(QWidget* parent);

  void MarkCurrent(int level);
  QToolButton* ButtonOf(int level) const { return buttons_[static_cast<std::size_t>(level - 1)]; }

 signals:
  void levelClicked(int level);

 private:
  std::array<QToolButton*, kLevelsPerSet> buttons_{};
};

}  // namespace quarrion::editor
