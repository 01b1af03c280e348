// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_data_folder.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace quarrion {
namespace fs = std::filesystem;

namespace {

// Chooses where the programs write: the game folder if a probe file can be made in it, else the
// user's data folder. Environment values count only when absolute, so an unset, empty or relative
// one gives way to the next choice. An empty path means that no user folder is known.
fs::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return {};
  return fs::path(value);
}

}  // namespace

fs::path UserDataFolder() {
  if (fs::path data = AbsoluteFromEnvironment("XDG_DATA_HOME"); !data.empty()) {
    return data / "quarrion";
  }
  if (fs::path home = AbsoluteFromEnvironment("HOME"); !home.empty()) {
    return home / ".local" / "share" / "quarrion";
  }
  return {};
}

bool FolderIsWritable(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return false;
  std::string probe = (folder / ".write-probe-XXXXXX").string();
  // mkstemp puts a unique name in place of the X's, so no existing file is touched.
  int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

fs::path WritableDataFolder(const fs::path& gameFolder) {
  if (FolderIsWritable(gameFolder)) return gameFolder;
  fs::path user = UserDataFolder();
  if (user.empty()) return gameFolder;
  std::error_code error;
  // A failure here is left for the probe below to find.
  fs::create_directories(user, error);
  return FolderIsWritable(user) ? user : gameFolder;
}

fs::path UserLevelsFolder() {
  fs::path user = UserDataFolder();
  return user.empty() ? fs::path() : user / "levels";
}

}  // namespace quarrion
