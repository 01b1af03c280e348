// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace quarrion::shell {

// Where the game's files are. Everything lies in the game folder (the folder of the executable)
// as long as that folder is writable, as it is in a build. An installed copy cannot write there:
// then the files the game writes (settings, scores, key dump, music) go to the per-user folder,
// and the files it reads back are looked for there first. Every path decision of the game is made
// here and nowhere else.
class DataPaths {
 public:
  DataPaths(std::filesystem::path gameDir, std::filesystem::path userDir, bool gameDirWritable);

  // The paths of this run: the user folder from $XDG_DATA_HOME (or ~/.local/share) + "quarrion",
  // the game folder tested for writing.
  static DataPaths ForGameDir(const std::filesystem::path& gameDir);

  const std::filesystem::path& gameDir() const { return gameDir_; }
  const std::filesystem::path& userDir() const { return userDir_; }
  bool writesToUserDir() const { return !gameDirWritable_; }

  // The folder the game writes into, created on first use when it is the user folder.
  std::optional<Error> PrepareWriteFolder() const;
  const std::filesystem::path& WriteFolder() const { return gameDirWritable_ ? gameDir_ : userDir_; }
  std::filesystem::path WritePath(std::string_view fileName) const { return WriteFolder() / fileName; }
  // The per-user copy when the game writes there and it exists, else the game folder's.
  std::filesystem::path ReadPath(std::string_view fileName) const;

  // The folders searched for level sets. A game folder that can be written is a build or an
  // unpacked copy: only its own "levels" counts, so it never plays a set left in the user's folder.
  // Otherwise the user's folder comes first, when it exists: a set the user saved under the name
  // of a shipped one is the one played.
  std::vector<std::filesystem::path> LevelFolders() const;
  std::filesystem::path ShippedLevelsFolder() const { return gameDir_ / "levels"; }

 private:
  std::filesystem::path gameDir_;
  std::filesystem::path userDir_;
  bool gameDirWritable_;
};

}  // namespace quarrion::shell
