// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/text_field.h"

#include <QValidator>
#include <algorithm>

#include "editor/document/level_fields.h"

namespace quarrion::editor {
namespace {

// Refuses a keystroke or a paste that holds any character the files cannot store.
class StorableTextValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    const bool storable = std::all_of(input.begin(), input.end(), [](QChar c) {
      return c.unicode() < 0x80 && IsStorableCharacter(static_cast<char>(c.unicode()));
    });
    return storable ? Acceptable : Invalid;
  }
};

}  // namespace

QLineEdit* MakeTextField(QWidget* parent, int maxLength, const QRect& geometry) {
  auto* field = new QLineEdit(parent);
  field->setMaxLength(maxLength);
  field->setGeometry(geometry);
  field->setValidator(new StorableTextValidator(field));
  return field;
}

std::string FieldText(const QLineEdit& field) { return field.text().toLatin1().toStdString(); }

void ShowFieldText(QLineEdit& field, const std::string& text) {
  field.setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  field.setCursorPosition(0);  // show the start of a long text, not its end
}

}  // namespace quarrion::editor
