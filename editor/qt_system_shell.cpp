// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt_system_shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QUrl>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace quarrion::editor {
namespace {

// The spawn's error number from the pipe, 0 when the program started.
int ReadSpawnError(int fd) {
  int error = 0;
  ssize_t got;
  do {
    got = ::read(fd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof error) ? error : EIO;
}

}  // namespace

// Paths go to the system as the bytes they are, so a folder whose name is not valid UTF-8 works.
// A short-lived child spawns the game in a session of its own and exits at once, so the game is
// never left to the editor to reap; the spawn's own error comes back through a pipe.
std::optional<std::string> QtSystemShell::StartDetached(const std::filesystem::path& program,
                                                        const std::vector<std::string>& arguments,
                                                        const std::filesystem::path& workingFolder) {
  std::vector<std::string> words{program.native()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::strerror(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  const pid_t child = ::fork();
  if (child == 0) {
    ::setsid();
    pid_t game = 0;
    const int error = posix_spawn(&game, program.c_str(), &actions, nullptr, argv.data(), environ);
    [[maybe_unused]] const ssize_t written = ::write(fds[1], &error, sizeof error);
    ::_exit(0);
  }
  const int forkError = errno;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  int error = child < 0 ? forkError : ReadSpawnError(fds[0]);
  ::close(fds[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  if (error != 0) return std::string(std::strerror(error));
  return std::nullopt;
}

void QtSystemShell::OpenAddress(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace quarrion::editor
