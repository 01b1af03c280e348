// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/document/dialogs.h"
#include "editor/document/level_document.h"
#include "editor/document/system_shell.h"

namespace quarrion::editor {

// Answers the file dialogs and questions from a script and keeps every message box it was shown.
class ScriptedDialogs : public Dialogs {
 public:
  struct Asked {
    bool save;
    FileDialogSettings settings;
  };

  std::deque<std::optional<std::filesystem::path>> files;  // one per file dialog, in order
  std::deque<MessageAnswer> answers;                        // one per OK/Cancel or Yes/No question
  std::vector<Message> shown;
  std::vector<Asked> asked;

  MessageAnswer ShowMessage(const Message& message) override {
    shown.push_back(message);
    if (message.buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << message.text;
      return MessageAnswer::Cancel;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogSettings& settings) override {
    return Choose(false, settings);
  }
  std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogSettings& settings) override {
    return Choose(true, settings);
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> result;
    for (const Message& message : shown) result.push_back(message.text);
    return result;
  }

 private:
  std::optional<std::filesystem::path> Choose(bool save, const FileDialogSettings& settings) {
    asked.push_back({save, settings});
    if (files.empty()) {
      ADD_FAILURE() << "unexpected file dialog for " << settings.pattern;
      return std::nullopt;
    }
    std::optional<std::filesystem::path> answer = files.front();
    files.pop_front();
    return answer;
  }
};

class RecordingShell : public SystemShell {
 public:
  struct Start {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path workingFolder;
  };
  std::vector<Start> starts;
  std::vector<std::string> addresses;
  std::optional<std::string> failure;  // the reason every start fails with, if set

  std::optional<std::string> StartDetached(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments,
                                           const std::filesystem::path& workingFolder) override {
    starts.push_back({program, arguments, workingFolder});
    return failure;
  }
  void OpenAddress(const std::string& address) override { addresses.push_back(address); }
};

// A level that passes every check: the new level with an exit and a Tobbin.
inline void MakePlayable(LevelDocument& document) {
  // InsertElement takes no undo snapshot, so this setup leaves the document's undo state as it
  // was. It changes the current level only.
  document.InsertElement({2, 2}, Element::Exit);
  document.InsertElement({3, 3}, Element::Tobbin);
}

inline void MakeAllPlayable(LevelDocument& document) {
  const int current = document.currentLevel();
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    // Inserts reach only the current level, so each level is made current in turn, and the
    // starting one is restored at the end.
    document.SwitchToLevel(n);
    MakePlayable(document);
  }
  document.SwitchToLevel(current);
}

// A folder of its own under the build's scratch folder, emptied for every test.
class ScratchTest : public testing::Test {
 protected:
  // A derived fixture that overrides SetUp must call this one, or dir_ stays empty.
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name both enter the folder name, so test Writes of suite Save gets
    // "document-Save-Writes" and tests do not share files.
    dir_ = std::filesystem::path(QUARRION_TEST_SCRATCH) /
           (std::string("document-") + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  std::filesystem::path dir_;
};

}  // namespace quarrion::editor
