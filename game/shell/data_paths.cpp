// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/data_paths.h"

#include <system_error>

#include "common/user_data_folder.h"

namespace quarrion::shell {

// Decides between the game folder and the user's folder for reading, writing and finding levels.
// The choice hangs on one flag, set at construction and not tested again, so all paths of a run
// agree. PrepareWriteFolder should succeed before anything is written to a path from here, as the
// user's folder may not exist yet.
DataPaths::DataPaths(std::filesystem::path gameDir, std::filesystem::path userDir,
                     bool gameDirWritable)
    : gameDir_(std::move(gameDir)), userDir_(std::move(userDir)), gameDirWritable_(gameDirWritable) {}

DataPaths DataPaths::ForGameDir(const std::filesystem::path& gameDir) {
  return DataPaths(gameDir, UserDataFolder(), FolderIsWritable(gameDir));
}

std::optional<Error> DataPaths::PrepareWriteFolder() const {
  if (gameDirWritable_) return std::nullopt;
  if (userDir_.empty()) {
    return Error{gameDir_.string() + ": the game folder is not writable, and neither $XDG_DATA_HOME "
                 "nor $HOME names a folder for the game's files"};
  }
  std::error_code ec;
  // A folder that already exists is no error, so calling this again does no harm.
  std::filesystem::create_directories(userDir_, ec);
  if (ec) return Error{userDir_.string() + ": cannot create the folder: " + ec.message()};
  return std::nullopt;
}

std::filesystem::path DataPaths::ReadPath(std::string_view fileName) const {
  if (!gameDirWritable_) {
    std::filesystem::path user = userDir_ / fileName;
    std::error_code ec;
    // With the error code, a failed check does not throw but counts as no file, and the game
    // folder's copy is used.
    if (std::filesystem::exists(user, ec)) return user;
  }
  return gameDir_ / fileName;
}

std::vector<std::filesystem::path> DataPaths::LevelFolders() const {
  std::vector<std::filesystem::path> folders;
  const std::filesystem::path user = userDir_ / "levels";
  std::error_code ec;
  if (!gameDirWritable_ && std::filesystem::is_directory(user, ec)) folders.push_back(user);
  // Added without a check that it exists, so the list is never empty.
  folders.push_back(ShippedLevelsFolder());
  return folders;
}

}  // namespace quarrion::shell
