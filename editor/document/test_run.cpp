// SPDX-License-Identifier: GPL-3.0-or-later
// "Test current level": the current level as the single-level file "~.lv1", played by the game
// program that lies beside the editor.
#include <unistd.h>

#include "common/level_file.h"
#include "common/user_data_folder.h"
#include "editor/document/file_commands.h"
#include "editor/document/messages.h"
#include "editor/document/verification.h"

namespace quarrion::editor {
namespace {

struct TestFile {
  std::filesystem::path path;
  std::string argument;  // how the game, started in the editor's folder, names it
};

// Beside the game, named relative to the folder the game starts in; an editor folder that cannot
// be written (an installed copy) sends the file to the data folder, named by its full path.
TestFile TestFileFor(const EditorPlaces& places) {
  if (FolderIsWritable(places.editorFolder) || places.dataFolder.empty()) {
    return {places.editorFolder / kTestFileName, kTestFileName};
  }
  std::error_code ignored;  // a folder that cannot be made shows up as the save's error
  std::filesystem::create_directories(places.dataFolder, ignored);
  const std::filesystem::path path = places.dataFolder / kTestFileName;
  return {path, path.string()};
}

bool IsProgram(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

void FileCommands::TestCurrentLevel() { StartTestRun({}); }

void FileCommands::PlaySolution(const std::string& moves) { StartTestRun({"--replay", moves}); }

void FileCommands::StartTestRun(std::vector<std::string> gameOptions) {
  if (!CheckCurrentLevel(document_, dialogs_)) return;
  document_.StoreFieldsIntoCurrentLevel();
  const TestFile file = TestFileFor(places_);
  if (std::optional<Error> error = SaveSingleLevelFile(file.path, document_.currentRecord())) {
    return ShowError(error->message);
  }
  // Written before the game is looked for, so the file is there even when the game is not.
  const std::filesystem::path game = places_.editorFolder / kGameProgramName;
  if (!IsProgram(game)) return ShowError(kGameMissingText);
  gameOptions.push_back(file.argument);
  if (std::optional<std::string> reason = shell_.StartDetached(game, gameOptions, places_.editorFolder)) {
    ShowError(std::string(kGameMissingText) + "\n" + *reason);
  }
}

}  // namespace quarrion::editor
