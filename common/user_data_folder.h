// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace quarrion {

// Where the programs keep the files they write. A game folder that can be written to (a build, an
// unpacked copy) keeps them beside the programs; an installed, read-only game folder sends them to
// the user's own data folder instead.

// $XDG_DATA_HOME/quarrion, or ~/.local/share/quarrion when XDG_DATA_HOME is unset or not absolute.
// Empty when neither variable gives a usable folder.
std::filesystem::path UserDataFolder();

// True when a file can be created in folder (checked by creating and removing one, since
// permission bits alone miss read-only mounts).
bool FolderIsWritable(const std::filesystem::path& folder);

// The folder for the files the programs write: gameFolder when it is writable, else the user's
// data folder, created on first use. Falls back to gameFolder when the user's folder cannot be
// made, so that the save itself reports the failure.
std::filesystem::path WritableDataFolder(const std::filesystem::path& gameFolder);

// The folder of sets a user saved for play: <user data folder>/levels.
std::filesystem::path UserLevelsFolder();

}  // namespace quarrion
