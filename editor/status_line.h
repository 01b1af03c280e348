// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPoint>

namespace quarrion::editor {

// The line under the grid: four black captions, each followed by its blue value.
class StatusLine : public QFrame {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent);

  void ShowSelectPosition(QPoint cell);
  // Rewrites the pointer's value only when its text changes; (-1, -1) shows as such.
  void ShowMousePosition(QPoint cell);
  void ClearMousePosition();
  void ShowLevel(int level);
  void ShowElement(const QString& paletteName);

  QString selectPosition() const { return select_->text(); }
  QString mousePosition() const { return mouse_->text(); }
  QString level() const { return level_->text(); }
  QString element() const { return element_->text(); }

 private:
  struct Pair;
  QLabel* AddPair(const Pair& pair, int& nextFreeX);
  static void SetValue(QLabel* label, const QString& text);

  QLabel* select_;
  QLabel* mouse_;
  QLabel* level_;
  QLabel* element_;
};

QString PositionText(QPoint cell);

// Every text a position value can show: any cell of the grid, and (-1, -1) off the cells.
QStringList AllPositionTexts();

}  // namespace quarrion::editor
