// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/line_list.h"
#include "editor/document/dialogs.h"
#include "editor/document/editor_places.h"
#include "editor/document/level_document.h"
#include "editor/document/system_shell.h"

namespace quarrion::editor {

// The "File" menu and the test run, over one document. Every file is read whole and checked before
// the document changes, so a file that fails to load (unreadable, wrong line count, a number field
// that is not decimal) leaves the document exactly as it was. Saves are atomic: a failed save shows
// the error, keeps the old file and changes no name, path or caption.
class FileCommands {
 public:
  FileCommands(LevelDocument& document, Dialogs& dialogs, SystemShell& shell, EditorPlaces places);

  void NewLevels();           // asks first; OK resets the document and the set texts
  void LoadLevels();          // "full levels|*.lvl", exactly 440 lines
  void LoadLevelsFrom(const std::filesystem::path& path);  // the same without the dialog
  void SaveLevels();          // to the document path; nothing while "Save levels" is disabled
  void SaveLevelsAs();        // checks all 20 levels first
  void LoadAndInsertLevel();  // "single level|*.lv1", exactly 22 lines, into the current level
  void SaveCurrentLevelAs();  // "Single level|*.lv1", not checked first
  void TestCurrentLevel();    // checks, writes the test file, starts the game beside the editor
  // The test run with the game's input taken from moves ("--replay MOVES ~.lv1").
  void PlaySolution(const std::string& moves);

  const EditorPlaces& places() const { return places_; }

 private:
  bool ReadFile(const std::filesystem::path& path, std::size_t lineCount, LineList& lines);
  bool WriteSet(const std::filesystem::path& path);
  void ShowError(std::string_view text);
  void StartTestRun(std::vector<std::string> gameOptions);

  LevelDocument& document_;
  Dialogs& dialogs_;
  SystemShell& shell_;
  EditorPlaces places_;
};

}  // namespace quarrion::editor
