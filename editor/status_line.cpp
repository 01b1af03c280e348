/*
 * Builds four caption and value pairs at fixed x positions and rewrites the values on request. The
 * Show methods format their input and end in SetValue(), which leaves a label alone when its text
 * is the same.
 */
#include "editor/status_line.h"

#include "editor/look.h"

namespace quarrion::editor {
namespace {

constexpr int kTextTop = 3;

}  // namespace

QString PositionText(QPoint cell) { return QStringLiteral("x = %1, y = %2").arg(cell.x()).arg(cell.y()); }

StatusLine::StatusLine(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  select_ = AddPair(QStringLiteral("Select position:"), 5, 95, PositionText({0, 0}));
  // This start text lacks the spaces PositionText() writes, so even a first report of (0, 0)
  // rewrites it.
  mouse_ = AddPair(QStringLiteral("Mouse position:"), 169, 256, QStringLiteral("x=0, y=0"));
  level_ = AddPair(QStringLiteral("Levels:"), 329, 370, QStringLiteral("1"));
  element_ = AddPair(QStringLiteral("Element:"), 393, 447, QStringLiteral("hole"));
}

// Returns the value label alone; the caption does not change afterwards and belongs to the frame.
QLabel* StatusLine::AddPair(const QString& caption, int captionX, int valueX, const QString& initial) {
  const QFont font = ArialPixels(12);
  MakeLabel(this, caption, {captionX, kTextTop}, font, Qt::black);
  return MakeLabel(this, initial, {valueX, kTextTop}, font, Qt::blue);
}

// Each value is as wide as its text, so that "x = 38, y = 18" is never cut short.
void StatusLine::SetValue(QLabel* label, const QString& text) {
  // Pointer moves inside one cell yield the same text, so they cost no resize or repaint.
  if (label->text() == text) return;
  label->setText(text);
  label->adjustSize();
}

void StatusLine::ShowSelectPosition(QPoint cell) { SetValue(select_, PositionText(cell)); }
void StatusLine::ShowMousePosition(QPoint cell) { SetValue(mouse_, PositionText(cell)); }
void StatusLine::ClearMousePosition() { SetValue(mouse_, QString()); }
void StatusLine::ShowLevel(int level) { SetValue(level_, QString::number(level)); }
void StatusLine::ShowElement(const QString& paletteName) { SetValue(element_, paletteName); }

}  // namespace quarrion::editor
