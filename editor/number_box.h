// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

#include "editor/document/level_fields.h"

namespace quarrion::editor {

// A number field with up and down arrows for one of a level's four numbers. Any run of digits may
// be typed (so that 300 can be typed, to become 250); when the box loses the focus its text is
// replaced by the value the field yields: the minimum for text that is not a number, the nearer
// bound for a number outside the range.
class NumberBox : public QSpinBox {
  Q_OBJECT

 public:
  NumberBox(NumberField field, QWidget* parent);

  NumberField field() const { return field_; }
  QLineEdit* editor() const { return lineEdit(); }
  // The value the text stands for now, even while the box still has the focus.
  int YieldedValue() const;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  int valueFromText(const QString& text) const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  NumberField field_;
};

}  // namespace quarrion::editor
