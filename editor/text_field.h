// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <string>

namespace quarrion::editor {

// A one-line field for a name, description or author: at most maxLength characters, typed or
// pasted, and only characters the level files can store (see IsStorableCharacter).
QLineEdit* MakeTextField(QWidget* parent, int maxLength, const QRect& geometry);

// The text of such a field as the level files hold it, and back.
std::string FieldText(const QLineEdit& field);
void ShowFieldText(QLineEdit& field, const std::string& text);

}  // namespace quarrion::editor
