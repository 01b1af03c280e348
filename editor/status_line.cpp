// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/status_line.h"

#include <algorithm>

#include "common/elements.h"
#include "common/level_record.h"
#include "editor/look.h"

namespace quarrion::editor {
namespace {

constexpr int kTextTop = 3;
constexpr int kGap = 4;  // the least room between a text and the next one

QStringList LevelNumberTexts() {
  QStringList texts;
  for (int n = 1; n <= kLevelsPerSet; ++n) texts << QString::number(n);
  return texts;
}

QStringList PaletteNameTexts() {
  QStringList texts;
  for (int code = 0; code < kElementCount; ++code) {
    const std::string_view name = InfoOf(static_cast<Element>(code)).paletteName;
    texts << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  return texts;
}

}  // namespace

QString PositionText(QPoint cell) { return QStringLiteral("x = %1, y = %2").arg(cell.x()).arg(cell.y()); }

QStringList AllPositionTexts() {
  QStringList texts;
  for (int x = -1; x < kCaveWidth; ++x) {
    for (int y = -1; y < kCaveHeight; ++y) texts << PositionText({x, y});
  }
  return texts;
}

// A caption with its value: where the line's layout puts them, and every text the value can hold.
struct StatusLine::Pair {
  QString caption;
  int captionX;
  int valueX;
  QString initial;
  QStringList values;
};

StatusLine::StatusLine(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  int nextFreeX = 0;
  select_ = AddPair({"Select position:", 5, 95, PositionText({0, 0}), AllPositionTexts()}, nextFreeX);
  mouse_ = AddPair({"Mouse position:", 169, 256, "x=0, y=0", AllPositionTexts()}, nextFreeX);
  level_ = AddPair({"Levels:", 329, 370, "1", LevelNumberTexts()}, nextFreeX);
  element_ = AddPair({"Element:", 393, 447, "hole", PaletteNameTexts()}, nextFreeX);
}

// Each caption keeps its place unless the widest text of the value before it would reach it; then
// it and its value move right just far enough, so no value ever runs into the next caption.
QLabel* StatusLine::AddPair(const Pair& pair, int& nextFreeX) {
  const QFont font = ArialPixels(12);
  const QFontMetrics metrics(font);
  const int shift = std::max(0, nextFreeX - pair.captionX);
  QLabel* caption = MakeLabel(this, pair.caption, {pair.captionX + shift, kTextTop}, font, Qt::black);
  const int valueX = std::max(pair.valueX + shift, caption->geometry().right() + 1 + kGap);
  QLabel* value = MakeLabel(this, pair.initial, {valueX, kTextTop}, font, Qt::blue);
  int widest = value->width();
  for (const QString& text : pair.values) widest = std::max(widest, metrics.horizontalAdvance(text));
  nextFreeX = valueX + widest + kGap;
  return value;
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
