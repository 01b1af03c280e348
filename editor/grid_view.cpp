// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/grid_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "common/level_record.h"
#include "editor/cell_pictures.h"

namespace quarrion::editor {
namespace {

// Shows the level's cells in a scrolling viewport and turns mouse and keyboard input into a
// current cell and a selected rectangle. The rectangle is kept as two unsorted corners, current_
// and selectionEnd_, which selection() puts in order on demand. Mouse points become cells through
// CellAt, while painting and scrolling go the other way through CellRect; both use pitch_ and the
// scroll bar values, so they agree at either scale. SetCurrentCell and MoveSelectionEnd are the
// ways to move the corners: each clamps its cell, scrolls to it and asks for a repaint, which
// reads the elements afresh from cells_.
const QColor kLineColour(72, 72, 72);

// Pulls a cell outside the grid to the nearest one inside, so (40, -1) becomes (39, 0). An arrow
// key at the edge relies on this to stay where it is.
QPoint ClampToGrid(QPoint cell) {
  return {std::clamp(cell.x(), 0, kCaveWidth - 1), std::clamp(cell.y(), 0, kCaveHeight - 1)};
}

// The step an arrow key moves a corner by, or none for any other key.
QPoint ArrowStep(int key) {
  switch (key) {
    case Qt::Key_Left: return {-1, 0};
    case Qt::Key_Right: return {1, 0};
    case Qt::Key_Up: return {0, -1};
    case Qt::Key_Down: return {0, 1};
    default: return {0, 0};
  }
}

}  // namespace

GridView::GridView(const CellPictures& pictures, CellSource cells, QWidget* parent)
    : QAbstractScrollArea(parent), pictures_(pictures), cells_(std::move(cells)) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends move events only while a button is held, and pointerMoved would
  // stay silent on plain hovering.
  viewport()->setMouseTracking(true);
  viewport()->setCursor(Qt::CrossCursor);
  horizontalScrollBar()->setSingleStep(kPitch);
  verticalScrollBar()->setSingleStep(kPitch);
  UpdateScrollRanges();
}

int GridView::ContentWidth() const { return kCaveWidth * pitch_; }
int GridView::ContentHeight() const { return kCaveHeight * pitch_; }

// The overview's pitch comes from the viewport without scroll bars, since none are needed then.
void GridView::SetOverview(bool on) {
  const QSize room = maximumViewportSize();
  // The division rounds down so that all columns and rows fit: a room of 900x500 gives min(22,
  // 25), a pitch of 22. The pitch never grows past kPitch, so in a large enough window the
  // overview equals the normal scale and overview() stays false.
  const int fitting = std::min(room.width() / kCaveWidth, room.height() / kCaveHeight);
  const int pitch = on ? std::min(kPitch, fitting) : kPitch;
  if (pitch == pitch_) return;
  pitch_ = pitch;
  horizontalScrollBar()->setSingleStep(pitch_);
  verticalScrollBar()->setSingleStep(pitch_);
  // The ranges must follow the new pitch before ScrollTo runs, because a scroll bar cuts each
  // value it is given to its present range.
  UpdateScrollRanges();
  ScrollTo(current_);
  viewport()->update();
}

QRect GridView::selection() const {
  // A QRect made from two points includes both, so corners (5, 2) and (3, 4) give columns 3 to 5
  // and rows 2 to 4.
  return QRect(QPoint(std::min(current_.x(), selectionEnd_.x()), std::min(current_.y(), selectionEnd_.y())),
               QPoint(std::max(current_.x(), selectionEnd_.x()), std::max(current_.y(), selectionEnd_.y())));
}

void GridView::SetCurrentCell(QPoint cell) {
  cell = ClampToGrid(cell);
  // Compared before current_ is overwritten. The repaint below is needed even without a move,
  // since a larger selection may have shrunk to this one cell.
  const bool moved = cell != current_;
  current_ = cell;
  selectionEnd_ = cell;
  ScrollTo(cell);
  viewport()->update();
  if (moved) emit currentCellChanged(current_);
}

QPoint GridView::CellAt(QPoint viewportPos) const {
  const int x = viewportPos.x() + horizontalScrollBar()->value();
  const int y = viewportPos.y() + verticalScrollBar()->value();
  // Tested before dividing, because integer division rounds towards zero: -5 / 33 is 0 and would
  // pass for the first column.
  if (x < 0 || y < 0 || x >= ContentWidth() || y >= ContentHeight()) return {-1, -1};
  return {x / pitch_, y / pitch_};
}

QRect GridView::CellRect(QPoint cell) const {
  // The rectangle leaves out the grid line, yet CellAt counts that line as part of the cell to its
  // left or above: at pitch 33, content x 32 still gives column 0.
  const int size = pitch_ - kLine;
  return QRect(cell.x() * pitch_ - horizontalScrollBar()->value(),
               cell.y() * pitch_ - verticalScrollBar()->value(), size, size);
}

void GridView::MoveSelectionEnd(QPoint cell) {
  cell = ClampToGrid(cell);
  // A drag sends many moves within one cell; these end here without a repaint.
  if (cell == selectionEnd_) return;
  selectionEnd_ = cell;
  ScrollTo(cell);
  viewport()->update();
}

void GridView::ScrollTo(QPoint cell) {
  const QRect rect = CellRect(cell);
  const QRect view = viewport()->rect();
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // Scrolls by just the hidden part. A left edge at -10 moves the view back by 10; a right edge at
  // 340 in a view ending at 299 moves it on by 41.
  if (rect.left() < 0) h->setValue(h->value() + rect.left());
  else if (rect.right() > view.right()) h->setValue(h->value() + rect.right() - view.right());
  if (rect.top() < 0) v->setValue(v->value() + rect.top());
  else if (rect.bottom() > view.bottom()) v->setValue(v->value() + rect.bottom() - view.bottom());
}

void GridView::UpdateScrollRanges() {
  const QSize view = viewport()->size();
  // The last value puts the final column at the right edge: 1320 pixels of cells in a view of 800
  // scroll from 0 to 520. Cells that fit give the range 0 to 0.
  horizontalScrollBar()->setRange(0, std::max(0, ContentWidth() - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setRange(0, std::max(0, ContentHeight() - view.height()));
  verticalScrollBar()->setPageStep(view.height());
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRanges();
}

void GridView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  painter.fillRect(dirty, kLineColour);  // the grid lines, and the area past the last cell
  // The overview shrinks the same pictures; smoothing keeps them recognisable.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, overview());
  // Starts at the cell under the dirty area's top left corner; the loops stop at the first cell
  // past its far edges, so only exposed cells are drawn.
  const int firstX = std::max(0, (dirty.left() + horizontalScrollBar()->value()) / pitch_);
  const int firstY = std::max(0, (dirty.top() + verticalScrollBar()->value()) / pitch_);
  for (int x = firstX; x < kCaveWidth && CellRect({x, 0}).left() <= dirty.right(); ++x) {
    for (int y = firstY; y < kCaveHeight && CellRect({x, y}).top() <= dirty.bottom(); ++y) {
      PaintCell(painter, {x, y});
    }
  }
}

// The picture, then the red outline of the current cell, then the hatch of the selection.
void GridView::PaintCell(QPainter& painter, QPoint cell) {
  const QRect rect = CellRect(cell);
  painter.drawPixmap(rect, pictures_.Of(cells_(cell.x(), cell.y())));
  // With a one-pixel pen, drawRect paints one pixel beyond the width and height it is given, which
  // would spill onto the grid line.
  const QRect outline = rect.adjusted(0, 0, -1, -1);
  if (cell == current_) {
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
  }
  if (selection().contains(cell)) {
    const QColor highlight = palette().color(QPalette::Highlight);
    // The hatch draws its own border over the outline above, so the current cell needs the red pen
    // again to stay marked.
    painter.setPen(cell == current_ ? QPen(Qt::red) : QPen(highlight));
    painter.setBrush(QBrush(highlight, Qt::BDiagPattern));
    painter.drawRect(outline);
  }
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QPoint cell = CellAt(event->position().toPoint());
  // Stored before the pop-up signal, so that a receiver can ask pointerCell() which cell was
  // clicked. It is (-1, -1) off the grid.
  pointer_ = cell;
  if (event->button() == Qt::RightButton) {
    emit popUpRequested(event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton || cell.x() < 0) return;
  // Shift with the press stretches the selection from the current cell, as Shift+arrows do.
  if (event->modifiers() & Qt::ShiftModifier) MoveSelectionEnd(cell);
  else SetCurrentCell(cell);
  dragging_ = true;
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const QPoint cell = CellAt(pos);
  pointer_ = cell;
  emit pointerMoved(cell);
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    // A drag past the edge of the view still reaches the nearest cell, and scrolls to it.
    const int x = std::clamp(pos.x(), 0, viewport()->width() - 1) + horizontalScrollBar()->value();
    const int y = std::clamp(pos.y(), 0, viewport()->height() - 1) + verticalScrollBar()->value();
    // In a viewport larger than the grid this cell can lie past the last one; MoveSelectionEnd
    // clamps it.
    MoveSelectionEnd({x / pitch_, y / pitch_});
  }
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  emit leftReleased();
}

void GridView::keyPressEvent(QKeyEvent* event) {
  const QPoint step = ArrowStep(event->key());
  // The keypad flag is left out, so arrows that carry it work like the others.
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (step.isNull() || (mods != Qt::NoModifier && mods != Qt::ShiftModifier)) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  if (mods == Qt::ShiftModifier) MoveSelectionEnd(selectionEnd_ + step);
  else SetCurrentCell(current_ + step);
}

}  // namespace quarrion::editor
