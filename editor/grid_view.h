// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <functional>

#include "common/elements.h"

namespace quarrion::editor {

class CellPictures;

// The 40x20 cells of the current level, 32x32 each with one-pixel lines between them, in a
// scrolling viewport. It owns the grid's own state: the current cell, the rectangular selection
// and the pointer cell. The current cell stays where a press or a plain arrow put it; a drag or
// Shift+arrows move only the far corner of the selection, so the selection always holds the
// current cell; a press with Shift moves that corner too. It never changes a level itself: it
// reports presses, releases and pop-up requests.
//
// Two scales: the normal one of 32-pixel cells, and an overview whose cells are as large as lets all
// 40x20 fit the viewport at once. Every position the view reports or takes is a cell, so mouse,
// keys, selection and pop-up work alike in both.
class GridView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr int kCellSize = 32;
  static constexpr int kPitch = kCellSize + 1;  // a cell and the line to its right or below it
  static constexpr int kLine = kPitch - kCellSize;

  using CellSource = std::function<Element(int x, int y)>;

  GridView(const CellPictures& pictures, CellSource cells, QWidget* parent = nullptr);

  QPoint currentCell() const { return current_; }
  QRect selection() const;  // normalised, in cells
  QPoint pointerCell() const { return pointer_; }
  // True when the last left press and release selected a single cell: the release then paints.
  bool selectionIsOneCell() const { return current_ == selectionEnd_; }

  bool overview() const { return pitch_ != kPitch; }
  void SetOverview(bool on);
  int pitch() const { return pitch_; }

  // Makes `cell` current and the selection that one cell, scrolling it into view.
  void SetCurrentCell(QPoint cell);
  // The cell under a point of the viewport, or (-1, -1) over no cell.
  QPoint CellAt(QPoint viewportPos) const;
  // Where a cell lies in viewport coordinates at the present scroll position.
  QRect CellRect(QPoint cell) const;

 signals:
  void currentCellChanged(QPoint cell);
  void pointerMoved(QPoint cell);
  void leftReleased();
  void popUpRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateScrollRanges();
  void MoveSelectionEnd(QPoint cell);
  void ScrollTo(QPoint cell);
  void PaintCell(QPainter& painter, QPoint cell);

  int ContentWidth() const;
  int ContentHeight() const;

  const CellPictures& pictures_;
  CellSource cells_;
  QPoint current_{0, 0};
  QPoint selectionEnd_{0, 0};
  QPoint pointer_{0, 0};
  bool dragging_ = false;
  int pitch_ = kPitch;
};

}  // namespace quarrion::editor
