/*
 * Shows messages and file choosers through Qt and translates the answers into the editor's own
 * types. The two file dialogs are built on first use and then kept; Run() sets filter, suffix and
 * file name anew before each showing. Call SetParent() before the dialogs are first needed, since
 * a dialog takes its parent when it is made.
 */
#include "editor/qt_dialogs.h"

#include <QLineEdit>
#include <QMessageBox>

namespace quarrion::editor {
namespace {

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Error: break;
  }
  // Error ends up here, as would a value outside the enum, so the function returns an icon on each
  // path.
  return QMessageBox::Critical;
}

}  // namespace

QString QtFilter(const FileDialogSettings& settings) {
  // "Levels" and "*.lvl" give "Levels (*.lvl)". One arg() call fills both places, so a "%2" inside
  // the name is not replaced in turn.
  return QStringLiteral("%1 (%2)").arg(FromStd(settings.filterName), FromStd(settings.pattern));
}

void QtDialogs::SetParent(QWidget* parent) {
  parent_ = parent;
  // Deleting resets the QPointers to null, so the next use builds dialogs under the new parent,
  // starting again from startFolder_. On the first call both are null and delete does nothing.
  delete open_;
  delete save_;
}

QFileDialog* QtDialogs::Make(QFileDialog::AcceptMode mode) {
  auto* dialog = new QFileDialog(parent_, QString(), startFolder_);
  // Qt's own dialog behaves alike on every desktop: default suffix, overwrite question, filters.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(mode);
  if (mode == QFileDialog::AcceptOpen) {
    dialog->setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->setSizeGripEnabled(true);
  }
  return dialog;
}

QFileDialog* QtDialogs::openDialog() {
  if (!open_) open_ = Make(QFileDialog::AcceptOpen);
  return open_;
}

QFileDialog* QtDialogs::saveDialog() {
  if (!save_) save_ = Make(QFileDialog::AcceptSave);
  return save_;
}

MessageAnswer QtDialogs::ShowMessage(const Message& message) {
  QMessageBox box(IconOf(message.icon), FromStd(message.caption), FromStd(message.text),
                  QMessageBox::Ok, parent_);
  if (message.buttons == MessageButtons::OkCancel) {
    box.addButton(QMessageBox::Cancel);
    // Enter then cancels, so going ahead takes a deliberate choice.
    box.setDefaultButton(QMessageBox::Cancel);
  }
  // With Ok as the single button, Qt treats Escape as pressing it, so such a box answers Ok
  // however it is closed.
  return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

std::optional<std::filesystem::path> QtDialogs::Run(QFileDialog& dialog, const FileDialogSettings& settings) {
  dialog.setNameFilter(QtFilter(settings));
  dialog.setDefaultSuffix(FromStd(settings.defaultExtension));
  // selectFile() ignores an empty name, and the dialog is reused: the name the last command left
  // in the field is cleared by hand.
  if (settings.fileName.empty()) {
    // The field is looked up by the object name it has inside Qt's own dialog, which is why Make()
    // turns the native one off.
    if (auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameField->clear();
  } else {
    dialog.selectFile(FromStd(settings.fileName));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

std::optional<std::filesystem::path> QtDialogs::ChooseFileToOpen(const FileDialogSettings& settings) {
  return Run(*openDialog(), settings);
}

std::optional<std::filesystem::path> QtDialogs::ChooseFileToSave(const FileDialogSettings& settings) {
  return Run(*saveDialog(), settings);
}

}  // namespace quarrion::editor
