#include "game/shell/data_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace quarrion::shell {
namespace {

std::filesystem::path UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "quarrion";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "quarrion";
}

// Permission bits do not tell (root ignores them, a read-only mount has none to show): the
// folder is writable when a file can be made in it.
bool FolderIsWritable(const std::filesystem::path& folder) {
  std::filesystem::path probe = folder / (".quarrion-probe-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

DataPaths::DataPaths(std::filesystem::path gameDir, std::filesystem::path userDir,
                     bool gameDirWritable)
    : gameDir_(std::move(gameDir)), userDir_(std::move(userDir)), gameDirWritable_(gameDirWritable) {}

DataPaths DataPaths::ForGameDir(const std::filesystem::path& gameDir) {
  return DataPaths(gameDir, UserDataFolder(), FolderIsWritable(gameDir));
}

std::optional<Error> DataPaths::PrepareWriteFolder() const {
  if (gameDirWritable_) return std::nullopt;
  std::error_code ec;
  std::filesystem::create_directories(userDir_, ec);
  if (ec) return Error{userDir_.string() + ": cannot create the folder: " + ec.message()};
  return std::nullopt;
}

std::filesystem::path DataPaths::ReadPath(std::string_view fileName) const {
  if (!gameDirWritable_) {
    std::filesystem::path user = userDir_ / fileName;
    std::error_code ec;
    if (std::filesystem::exists(user, ec)) return user;
  }
  return gameDir_ / fileName;
}

std::vector<std::filesystem::path> DataPaths::LevelFolders() const {
  std::vector<std::filesystem::path> folders;
  const std::filesystem::path user = userDir_ / "levels";
  std::error_code ec;
  if (std::filesystem::is_directory(user, ec)) folders.push_back(user);
  folders.push_back(ShippedLevelsFolder());
  return folders;
}

}  // namespace quarrion::shell
