// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/parameter_panels.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "common/level_record.h"
#include "editor/look.h"
#include "editor/text_field.h"

namespace quarrion::editor {
namespace {

// Builds the editor's two parameter frames and carries values between their widgets and the rest
// of the editor. Each constructor places labels and fields at fixed pixel positions and ties what
// the user types to the panel's signals. The Show methods run the other way: they fill the widgets
// with signals blocked, so loading a level does not come back as an edit. The number boxes are
// built from one table, and Show later reaches them again through numbers_.
struct NumberSlot {
  NumberField field;
  QPoint label;
  QRect box;
};

// Each number's label and box, by field. "Minimum diamond" wraps onto two lines.
constexpr std::array<NumberSlot, kNumberFields.size()> kNumberSlots{{
    {NumberField::Required, {6, 58}, {76, 62, 51, 22}},
    {NumberField::Cost, {7, 93}, {76, 85, 51, 22}},
    {NumberField::CostBonus, {7, 116}, {76, 107, 51, 22}},
    {NumberField::Time, {9, 139}, {76, 130, 51, 22}},
}};

QLabel* MakeFieldLabel(QWidget* parent, std::string_view text, QPoint at) {
  // The length is passed on because a string_view need not end in a zero byte.
  return MakeLabel(parent, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), at,
                   ArialPixels(11, true), Qt::black);
}

}  // namespace

LevelParametersPanel::LevelParametersPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  MakeLabel(this, QStringLiteral("level parameters:"), {5, 2}, ArialPixels(13), Qt::blue);
  MakeFieldLabel(this, "Name:", {9, 20});
  name_ = MakeTextField(this, kMaxNameLength, {4, 35, 121, 21});
  connect(name_, &QLineEdit::textEdited, this, &LevelParametersPanel::nameEdited);
  for (const NumberSlot& slot : kNumberSlots) {
    QLabel* label = MakeFieldLabel(this, RangeOf(slot.field).label, slot.label);
    if (slot.field == NumberField::Required) {
      // A fixed width makes the text wrap: the label starts at x = 6 and is 64 wide, so it ends at
      // 70, short of the box at 76.
      label->setWordWrap(true);
      label->setGeometry(slot.label.x(), slot.label.y(), 64, 27);
    }
    auto* box = new NumberBox(slot.field, this);
    box->setGeometry(slot.box);
    // Typed text reaches the document at once, even a number out of range that the box shows
    // until it loses the focus; steps and corrections come as new values.
    connect(box->editor(), &QLineEdit::textEdited, this,
            [this, box](const QString& text) { emit numberEdited(box->field(), text); });
    connect(box, &QSpinBox::valueChanged, this,
            [this, box](int value) { emit numberEdited(box->field(), QString::number(value)); });
    // The field's own value is the index, as in numberBox(). A field without a row in kNumberSlots
    // would leave a null pointer here, which Show() would then follow.
    numbers_[static_cast<std::size_t>(slot.field)] = box;
  }
}

void LevelParametersPanel::Show(const LevelFields& fields) {
  const QSignalBlocker blockName(name_);
  ShowFieldText(*name_, fields.name);
  for (NumberBox* box : numbers_) {
    // Without the blocker setValue() would raise valueChanged and send the loaded number out as
    // numberEdited.
    const QSignalBlocker blockBox(box);
    box->setValue(fields[box->field()]);
  }
}

SetParametersPanel::SetParametersPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  MakeLabel(this, QStringLiteral("levels parameters:"), {5, 2}, ArialPixels(13), Qt::blue);
  MakeFieldLabel(this, "thumbnail sketch:", {9, 20});
  description_ = MakeTextField(this, kMaxSetTextLength, {4, 35, 121, 21});
  MakeFieldLabel(this, "authorship:", {6, 76});
  author_ = MakeTextField(this, kMaxSetTextLength, {2, 91, 121, 21});
  connect(description_, &QLineEdit::textEdited, this, &SetParametersPanel::descriptionEdited);
  connect(author_, &QLineEdit::textEdited, this, &SetParametersPanel::authorEdited);
}

void SetParametersPanel::Show(const std::string& description, const std::string& author) {
  const QSignalBlocker blockDescription(description_);
  const QSignalBlocker blockAuthor(author_);
  ShowFieldText(*description_, description);
  ShowFieldText(*author_, author);
}

}  // namespace quarrion::editor
