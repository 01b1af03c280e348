// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/editor_places.h"

#include "common/user_data_folder.h"

namespace quarrion::editor {

// Pairs the given program folder with the user's data folder, looked up at each call.
EditorPlaces PlacesFor(const std::filesystem::path& editorFolder) {
  return {editorFolder, UserDataFolder()};
}

}  // namespace quarrion::editor
