// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QPointer>

#include "editor/document/dialogs.h"

namespace quarrion::editor {

// The message boxes and file dialogs of the real editor: QMessageBox and QFileDialog. One open and
// one save dialog are kept and reused, so each remembers the folder it was last in. They belong to
// the window they are given (which deletes them), so they open centred over it.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QString startFolder = {}) : startFolder_(std::move(startFolder)) {}

  void SetParent(QWidget* parent);

  MessageAnswer ShowMessage(const Message& message) override;
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogSettings& settings) override;
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogSettings& settings) override;

  // The dialogs themselves, for tests that answer them.
  QFileDialog* openDialog();
  QFileDialog* saveDialog();

 private:
  QFileDialog* Make(QFileDialog::AcceptMode mode);
  static std::optional<std::filesystem::path> Run(QFileDialog& dialog, const FileDialogSettings& settings);

  QString startFolder_;
  QPointer<QWidget> parent_;
  QPointer<QFileDialog> open_;
  QPointer<QFileDialog> save_;
};

// Beside a caption's text, the width a window frame takes for its icon and buttons.
inline constexpr int kTitleBarButtonsRoom = 120;

// Qt's form of a filter "name|pattern": "name (pattern)".
QString QtFilter(const FileDialogSettings& settings);

}  // namespace quarrion::editor
