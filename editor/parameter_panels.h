// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QLineEdit>
#include <array>

#include "editor/document/level_fields.h"
#include "editor/number_box.h"

namespace quarrion::editor {

// "level parameters:": the current level's name and its four numbers. Edits go out as signals at
// once; Show() puts a level's fields in without raising them.
class LevelParametersPanel : public QFrame {
  Q_OBJECT

 public:
  explicit LevelParametersPanel(QWidget* parent);

  void Show(const LevelFields& fields);
  QLineEdit* nameField() const { return name_; }
  NumberBox* numberBox(NumberField field) const { return numbers_[static_cast<std::size_t>(field)]; }

 signals:
  void nameEdited(const QString& text);
  void numberEdited(NumberField field, const QString& text);

 private:
  QLineEdit* name_;
  std::array<NumberBox*, kNumberFields.size()> numbers_{};
};

// "levels parameters:": the set's description ("thumbnail sketch:") and author ("authorship:").
class SetParametersPanel : public QFrame {
  Q_OBJECT

 public:
  explicit SetParametersPanel(QWidget* parent);

  void Show(const std::string& description, const std::string& author);
  QLineEdit* descriptionField() const { return description_; }
  QLineEdit* authorField() const { return author_; }

 signals:
  void descriptionEdited(const QString& text);
  void authorEdited(const QString& text);

 private:
  QLineEdit* description_;
  QLineEdit* author_;
};

}  // namespace quarrion::editor
