// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "editor/document/dialogs.h"
#include "editor/document/system_shell.h"
#include "editor/editor_window.h"
#include "editor/grid_view.h"

namespace quarrion::editor {

// Answers the file dialogs and questions from a script and keeps every message box it was shown.
class ScriptedDialogs : public Dialogs {
 public:
  std::deque<std::optional<std::filesystem::path>> files;  // one per file dialog; none left: cancel
  std::deque<MessageAnswer> answers;                        // one per question; none left: cancel
  std::vector<Message> shown;
  std::vector<FileDialogSettings> asked;

  MessageAnswer ShowMessage(const Message& message) override {
    shown.push_back(message);
    if (message.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    const MessageAnswer refusal = message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    return Pop(answers).value_or(refusal);
  }
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogSettings& settings) override {
    asked.push_back(settings);
    return Pop(files).value_or(std::nullopt);
  }
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogSettings& settings) override {
    return ChooseFileToOpen(settings);
  }

 private:
  template <typename T>
  static std::optional<T> Pop(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T front = queue.front();
    queue.pop_front();
    return front;
  }
};

class RecordingShell : public SystemShell {
 public:
  std::vector<std::vector<std::string>> starts;
  std::vector<std::string> addresses;
  std::optional<std::string> StartDetached(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments,
                                           const std::filesystem::path&) override {
    std::vector<std::string> call{program.string()};
    call.insert(call.end(), arguments.begin(), arguments.end());
    starts.push_back(call);
    return std::nullopt;
  }
  void OpenAddress(const std::string& address) override { addresses.push_back(address); }
};

// A folder of its own under the build's scratch folder, emptied when made.
inline std::filesystem::path ScratchFolder(const char* name) {
  const std::filesystem::path folder = std::filesystem::path(QUARRION_TEST_SCRATCH) / "editor-window" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A shown editor window over scripted dialogs, with the real element pictures, and the ways a user
// reaches it: clicks on cells and keys sent to whatever has the focus.
struct WindowFixture {
  ScriptedDialogs dialogs;
  RecordingShell shell;
  std::filesystem::path folder;
  std::unique_ptr<EditorWindow> window;

  explicit WindowFixture(const char* name = "window") : folder(ScratchFolder(name)) {
    window = std::make_unique<EditorWindow>(dialogs, shell, EditorPlaces{folder, folder / "data"},
                                            std::filesystem::path(QUARREDIT_PICTURES));
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("editor window never became active");
  }

  LevelDocument& document() { return window->document(); }
  GridView& grid() { return *window->grid(); }
  Element Cell(int x, int y) { return document().currentRecord().at(x, y); }

  void Click(QPoint cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid().viewport(), button, Qt::NoModifier, grid().CellRect(cell).center());
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  // Types each character as a key with that text, letters and digits on their own keys.
  void Type(const QString& text) {
    for (const QChar c : text) {
      const bool plain = c.unicode() < 0x80 && c.isLetterOrNumber();
      const auto key = plain ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c), Qt::NoModifier);
    }
  }
};

}  // namespace quarrion::editor
