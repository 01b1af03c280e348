// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace quarrion::editor {

inline constexpr const char* kGameProgramName = "Quarrgame";
inline constexpr const char* kTestFileName = "~.lv1";

// Where the editor's files go. The test file is written into the editor's folder, beside the game;
// when that folder cannot be written (an installed copy), into dataFolder instead.
struct EditorPlaces {
  std::filesystem::path editorFolder;  // the folder of the editor program
  std::filesystem::path dataFolder;    // the user's data folder (UserDataFolder()); may be empty
};

// The places for an editor whose program lies in editorFolder, the data folder from the
// environment.
EditorPlaces PlacesFor(const std::filesystem::path& editorFolder);

}  // namespace quarrion::editor
