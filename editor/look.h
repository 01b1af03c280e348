// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

namespace quarrion::editor {

// The few looks the editor's window is made of: Arial at a pixel size, sunken panels placed at
// fixed positions, and labels in one colour.

QFont ArialPixels(int pixels, bool bold = false);

// A panel with a lowered inner bevel at `geometry` in its parent.
QFrame* MakePanel(QWidget* parent, const QRect& geometry);

// A label sized to its text at `topLeft`.
QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint topLeft, const QFont& font,
                  const QColor& colour);

void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace quarrion::editor
