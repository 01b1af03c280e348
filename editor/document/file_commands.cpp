#include "editor/document/file_commands.h"

#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "editor/document/messages.h"
#include "editor/document/verification.h"

namespace quarrion {
namespace {

const FileDialogSettings kOpenSet{"full levels", "*.lvl", "lvl", ""};
const FileDialogSettings kOpenSingle{"single level", "*.lv1", "lv1", ""};
const FileDialogSettings kSaveSingle{"Single level", "*.lv1", "lv1", ""};

FileDialogSettings SaveSetSettings(const std::string& documentName) {
  return {"full levels", "*.lvl", "lvl", documentName};
}

// A name typed without an extension gets the dialog's default one.
std::filesystem::path WithDefaultExtension(std::filesystem::path path,
                                           const FileDialogSettings& settings) {
  if (!path.has_extension()) path += "." + settings.defaultExtension;
  return path;
}

// A data file loaded and decoded, and the number of lines its kind must have; any failure to read
// it is reported as the editor always has, "File not found".
enum class LoadProblem { None, Unreadable, WrongLineCount };

LoadProblem LoadLines(const std::filesystem::path& path, std::size_t lineCount, LineList& lines) {
  Expected<LineList> loaded = LoadDecoded(path);
  if (!loaded) return LoadProblem::Unreadable;
  if (loaded->size() != lineCount) return LoadProblem::WrongLineCount;
  lines = std::move(*loaded);
  return LoadProblem::None;
}

}  // namespace

FileCommands::FileCommands(LevelDocument& document, Dialogs& dialogs, SystemShell& shell,
                           EditorPlaces places)
    : document_(document), dialogs_(dialogs), shell_(shell), places_(std::move(places)) {}

void FileCommands::ShowError(std::string_view text) { dialogs_.ShowMessage(ErrorMessage(text)); }

bool FileCommands::ReadChosenFile(const FileDialogSettings& settings, std::size_t lineCount,
                                  LineList& lines, std::filesystem::path& path) {
  const std::optional<std::filesystem::path> chosen = dialogs_.ChooseFileToOpen(settings);
  if (!chosen) return false;
  switch (LoadLines(*chosen, lineCount, lines)) {
    case LoadProblem::Unreadable: ShowError(kFileNotFoundText); return false;
    case LoadProblem::WrongLineCount: ShowError(kNotSupportFormatText); return false;
    case LoadProblem::None: break;
  }
  path = *chosen;
  return true;
}

void FileCommands::NewLevels() {
  if (dialogs_.ShowMessage(AskDiscardMessage()) != MessageAnswer::Ok) return;
  document_.Reset();
  document_.ResetSetTexts();
}

void FileCommands::LoadLevels() {
  LineList lines;
  std::filesystem::path path;
  if (!ReadChosenFile(kOpenSet, kLevelSetLines, lines, path)) return;
  // Read into a set of its own: a number that is not decimal stops the read, and the document
  // must not keep half a file.
  LevelSet loaded;
  if (std::optional<Error> error = ReadLevelSet(lines, loaded, path.string())) {
    return ShowError(error->message);
  }
  document_.TakeUndoSnapshot();
  document_.ReplaceLevels(loaded);
  document_.BindToFile(path);
}

void FileCommands::LoadAndInsertLevel() {
  LineList lines;
  std::filesystem::path path;
  if (!ReadChosenFile(kOpenSingle, kLevelBlockLines, lines, path)) return;
  LevelRecord loaded;
  if (std::optional<Error> error = ReadLevelBlock(lines, 0, loaded, path.string())) {
    return ShowError(error->message);
  }
  document_.TakeUndoSnapshot();
  document_.ReplaceCurrentLevel(loaded);
}

bool FileCommands::WriteSet(const std::filesystem::path& path) {
  document_.StoreFieldsIntoCurrentLevel();
  if (std::optional<Error> error = SaveLevelSetFile(path, document_.set())) {
    ShowError(error->message);
    return false;
  }
  return true;
}

void FileCommands::SaveLevels() {
  if (!document_.saveEnabled()) return;
  if (!CheckAllLevels(document_, dialogs_)) return;
  WriteSet(document_.documentPath());
}

void FileCommands::SaveLevelsAs() {
  if (!CheckAllLevels(document_, dialogs_)) return;
  const FileDialogSettings settings = SaveSetSettings(document_.documentName());
  const std::optional<std::filesystem::path> chosen = dialogs_.ChooseFileToSave(settings);
  if (!chosen) return;
  const std::filesystem::path path = WithDefaultExtension(*chosen, settings);
  if (WriteSet(path)) document_.BindToFile(path);
}

void FileCommands::SaveCurrentLevelAs() {
  const std::optional<std::filesystem::path> chosen = dialogs_.ChooseFileToSave(kSaveSingle);
  if (!chosen) return;
  document_.StoreFieldsIntoCurrentLevel();
  const std::filesystem::path path = WithDefaultExtension(*chosen, kSaveSingle);
  if (std::optional<Error> error = SaveSingleLevelFile(path, document_.currentRecord())) {
    ShowError(error->message);
  }
}

}  // namespace quarrion
