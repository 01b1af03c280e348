// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt_dialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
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

int CaptionRoom(const QMessageBox& box) {
  return QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsRoom;
}

// A message box is only as wide as its text, and a window frame cuts a longer caption short
// ("Error level12" is the whole message there): a spacer across the box's layout keeps the box
// at least as wide as its caption and the frame's buttons.
void KeepCaptionWhole(QMessageBox& box) {
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (!layout) return;
  layout->addItem(new QSpacerItem(CaptionRoom(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  layout->rowCount(), 0, 1, layout->columnCount());
}

MessageAnswer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
  }
}

// Qt's completion pop-up of a file dialog's name field is a window of its own, and the folder's
// listing can make it open late: left alone it stays over the editor after the dialog has closed
// and takes the next key and click. It is hidden when the dialog closes and never shown without it.
class CompletionGuard : public QObject {
 public:
  CompletionGuard(QFileDialog* dialog, QWidget* popUp) : QObject(dialog), dialog_(dialog), popUp_(popUp) {
    popUp->installEventFilter(this);
    connect(dialog, &QDialog::finished, popUp, &QWidget::hide);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == popUp_ && event->type() == QEvent::Show && !dialog_->isVisible()) {
      QMetaObject::invokeMethod(popUp_, &QWidget::hide, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QFileDialog* dialog_;
  QWidget* popUp_;
};

void GuardCompletion(QFileDialog* dialog) {
  for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
    if (QCompleter* completer = field->completer()) new CompletionGuard(dialog, completer->popup());
  }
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
  GuardCompletion(dialog);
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
                  QMessageBox::NoButton, parent_);
  switch (message.buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::No);
      break;
  }
  KeepCaptionWhole(box);
  return AnswerOf(box.exec());
}

std::optional<std::filesystem::path> QtDialogs::Run(QFileDialog& dialog, const FileDialogSettings& settings) {
  dialog.setNameFilter(QtFilter(settings));
  dialog.setDefaultSuffix(FromStd(settings.defaultExtension));
  // selectFile() ignores an empty name, and the dialog is reused: the name the last command left
  // in the field is cleared by hand.
  if (settings.fileName.empty()) {
    if (auto* nameField = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameField->clear();
  } else {
    dialog.selectFile(FromStd(settings.fileName));
  }
  if (!settings.folder.empty()) dialog.setDirectory(QFile::decodeName(settings.folder.native().c_str()));
  const int result = dialog.exec();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().first()).toStdString());
}

std::optional<std::filesystem::path> QtDialogs::ChooseFileToOpen(const FileDialogSettings& settings) {
  return Run(*openDialog(), settings);
}

std::optional<std::filesystem::path> QtDialogs::ChooseFileToSave(const FileDialogSettings& settings) {
  return Run(*saveDialog(), settings);
}

}  // namespace quarrion::editor
