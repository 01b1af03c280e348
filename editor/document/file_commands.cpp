// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/file_commands.h"

#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "editor/document/messages.h"
#include "editor/document/verification.h"

namespace quarrion::editor {
namespace {

const FileDialogSettings kOpenSet{"full levels", "*.lvl", "lvl", "", {}};
const FileDialogSettings kOpenSingle{"single level", "*.lv1", "lv1", "", {}};
const FileDialogSettings kSaveSingle{"Single level", "*.lv1", "lv1", "", {}};

// A document that has a file opens the dialog beside it, so saving under a new name never lands
// elsewhere by surprise.
FileDialogSettings SaveSetSettings(const LevelDocument& document) {
  return {"full levels", "*.lvl", "lvl", document.documentName(), document.documentPath().parent_path()};
}

// A name typed without an extension gets the dialog's default one.
std::filesystem::path WithDefaultExtension(std::filesystem::path path,
                                           const FileDialogSettings& settings) {
  // += extends the file name itself, where / would add a new path component: "caves" becomes
  // "caves.lvl", while "caves.v2" stays as typed.
  if (!path.has_extension()) path += "." + settings.defaultExtension;
  return path;
}

}  // namespace

// The document, dialogs and shell are held by reference and must outlive this object.
FileCommands::FileCommands(LevelDocument& document, Dialogs& dialogs, SystemShell& shell,
                           EditorPlaces places)
    : document_(document), dialogs_(dialogs), shell_(shell), places_(std::move(places)) {}

void FileCommands::ShowError(std::string_view text) { dialogs_.ShowMessage(ErrorMessage(text)); }

// Any failure to read or decode a file is reported as "File not found", whatever the cause; a
// decoded file of the wrong length as "Not support format!".
bool FileCommands::ReadFile(const std::filesystem::path& path, std::size_t lineCount,
                            LineList& lines) {
  Expected<LineList> loaded = LoadDecoded(path);
  if (!loaded) {
    ShowError(kFileNotFoundText);
    return false;
  }
  if (loaded->size() != lineCount) {
    ShowError(kNotSupportFormatText);
    return false;
  }
  // Assigned only on success, so the caller's list is untouched when the result is false.
  lines = std::move(*loaded);
  return true;
}

void FileCommands::NewLevels() {
  if (dialogs_.ShowMessage(AskDiscardMessage()) != MessageAnswer::Ok) return;
  document_.Reset();
  // Reset leaves the description and author alone, so they need this call of their own.
  document_.ResetSetTexts();
}

void FileCommands::LoadLevels() {
  if (const std::optional<std::filesystem::path> chosen = dialogs_.ChooseFileToOpen(kOpenSet)) {
    LoadLevelsFrom(*chosen);
  }
}

void FileCommands::LoadLevelsFrom(const std::filesystem::path& path) {
  LineList lines;
  if (!ReadFile(path, kLevelSetLines, lines)) return;
  // Read into a set of its own: a number that is not decimal stops the read, and the document
  // must not keep half a file.
  LevelSet loaded;
  if (std::optional<Error> error = ReadLevelSet(lines, loaded, path.string())) {
    return ShowError(error->message);
  }
  // Must come before the levels are replaced, or Undo would bring back the loaded cells. The
  // snapshot holds cells only, so undoing a load keeps the loaded names, numbers and set texts.
  document_.TakeUndoSnapshot();
  document_.ReplaceLevels(loaded);
  document_.BindToFile(path);
}

void FileCommands::LoadAndInsertLevel() {
  const std::optional<std::filesystem::path> path = dialogs_.ChooseFileToOpen(kOpenSingle);
  if (!path) return;
  LineList lines;
  if (!ReadFile(*path, kLevelBlockLines, lines)) return;
  LevelRecord loaded;
  if (std::optional<Error> error = ReadLevelBlock(lines, 0, loaded, path->string())) {
    return ShowError(error->message);
  }
  document_.TakeUndoSnapshot();
  document_.ReplaceCurrentLevel(loaded);
}

bool FileCommands::WriteSet(const std::filesystem::path& path) {
  // Without this, values typed for the shown level would be missing from the file.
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
  const FileDialogSettings settings = SaveSetSettings(document_);
  const std::optional<std::filesystem::path> chosen = dialogs_.ChooseFileToSave(settings);
  if (!chosen) return;
  const std::filesystem::path path = WithDefaultExtension(*chosen, settings);
  if (WriteSet(path)) document_.BindToFile(path);
}

void FileCommands::SaveCurrentLevelAs() {
  const std::optional<std::filesystem::path> chosen = dialogs_.ChooseFileToSave(kSaveSingle);
  if (!chosen) return;
  // Done after the dialog, so cancelling leaves the record as it was. This command never binds the
  // document, so its name and save path stay those of the set.
  document_.StoreFieldsIntoCurrentLevel();
  const std::filesystem::path path = WithDefaultExtension(*chosen, kSaveSingle);
  if (std::optional<Error> error = SaveSingleLevelFile(path, document_.currentRecord())) {
    ShowError(error->message);
  }
}

}  // namespace quarrion::editor
