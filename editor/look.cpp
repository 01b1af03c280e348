// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/look.h"

namespace quarrion::editor {

// Helpers that give fonts, panels and labels a common look; the widgets they create belong to the
// parent passed in, which deletes them.
QFont ArialPixels(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFrame* MakePanel(QWidget* parent, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setGeometry(geometry);
  return panel;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Labels, buttons and text fields take their text colour from different palette roles, so all
  // three are set.
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint topLeft, const QFont& font,
                  const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  SetTextColour(label, colour);
  label->move(topLeft);
  // Must follow setFont, since the size needed depends on the font.
  label->adjustSize();
  return label;
}

}  // namespace quarrion::editor
