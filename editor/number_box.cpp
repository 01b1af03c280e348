// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/number_box.h"

#include <QLineEdit>
#include <algorithm>

namespace quarrion::editor {
namespace {

// Lets any short run of digits be typed and brings it into range afterwards. fixup, focusOutEvent
// and YieldedValue all convert through valueFromText, so they agree on what a text stands for.
constexpr int kMaxDigits = 9;  // longer runs could not be typed into any field usefully

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

NumberBox::NumberBox(NumberField field, QWidget* parent) : QSpinBox(parent), field_(field) {
  const NumberFieldRange& range = RangeOf(field);
  // Set before the value, because a spin box cuts a new value to its present range.
  setRange(range.minimum, range.maximum);
  setSingleStep(range.step);
  setValue(range.initial);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int NumberBox::YieldedValue() const { return valueFromText(lineEdit()->text()); }

QValidator::State NumberBox::validate(QString& input, int& /*pos*/) const {
  // Nine digits at most keep toInt below from overflowing an int.
  if (input.size() > kMaxDigits || !AllDigits(input)) return QValidator::Invalid;
  if (input.isEmpty()) return QValidator::Intermediate;
  const int value = input.toInt();
  return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void NumberBox::fixup(QString& input) const { input = QString::number(valueFromText(input)); }

int NumberBox::valueFromText(const QString& text) const {
  return FieldValueFromText(field_, text.toStdString());
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
  // Runs before the base class handles the loss of focus, so that it finds the text already
  // corrected.
  setValue(YieldedValue());
  QSpinBox::focusOutEvent(event);
}

}  // namespace quarrion::editor
