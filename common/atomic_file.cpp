// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

namespace quarrion {
namespace {

// Reads whole files into memory and replaces files by writing a temporary sibling and renaming it
// over the target. A save creates that sibling, fills it, optionally flushes it, closes it and
// only then renames it. The cleanup sweep reads the process id back out of such names, so
// TemporaryBeside and TemporaryOwner have to change together. System failures are worded from
// errno, which must be read before another call can change it.
Error FileError(const std::filesystem::path& path, const std::string& reason) {
  return Error{path.string() + ": " + reason};
}

std::string ErrnoText() { return std::strerror(errno); }

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr int kTemporaryNameTries = 16;

// path + ".tmp" + the process id; when that name is taken, a random number is added to it.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path, int attempt,
                                      std::random_device& device) {
  std::filesystem::path temp = path;
  temp += std::string(kTemporaryMark) + std::to_string(::getpid());
  if (attempt > 0) temp += "-" + std::to_string(device() % 1000000);
  return temp;
}

// Creates a new temporary file beside path; a name that is taken (by a planted link, say) is
// never opened, another one is tried.
int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temp) {
  std::random_device device;
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    temp = TemporaryBeside(path, attempt, device);
    // O_EXCL makes the call fail with EEXIST when the name exists in any form, even as a dangling
    // link.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a taken name is worth another try. Any other failure, such as a missing folder, would
    // repeat, so it goes back at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The process id of a temporary file of one of fileNames: name + ".tmp" + digits, then the end of
// the name or "-" and anything.
std::optional<pid_t> TemporaryOwner(std::string_view name,
                                    std::span<const std::string_view> fileNames) {
  for (std::string_view file : fileNames) {
    if (!name.starts_with(file)) continue;
    std::string_view rest = name.substr(file.size());
    // Go on to the next name instead of giving up: with "a" and "a.b" listed, "a.b.tmp5" fails
    // here for "a" and matches for "a.b".
    if (!rest.starts_with(kTemporaryMark)) continue;
    rest.remove_prefix(kTemporaryMark.size());
    // find_first_not_of gives npos when the digits run to the end of the name; min turns that into
    // their count.
    const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
    // Nine digits at most keep the number within the range of stol and of a 32-bit pid_t.
    if (digits == 0 || digits > 9) continue;
    // "x.tmp123" and "x.tmp123-45" both give 123, while "x.tmp123a" is not taken for a temporary
    // file.
    if (digits < rest.size() && rest[digits] != '-') continue;
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, digits))));
  }
  return std::nullopt;
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it does
// but belongs to another user. An id that has since been reused counts as running, so its file
// stays.
bool ProcessRuns(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

// write may take fewer bytes than offered, so the loop drops what was taken and offers the rest.
// Empty bytes succeed without a call.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

Expected<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return FileError(path, "file not found");
  if (std::filesystem::is_directory(status)) return FileError(path, "is a folder, not a file");
  if (!std::filesystem::is_regular_file(status)) return FileError(path, "not a regular file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return FileError(path, ec.message());
  if (size > maxBytes) return FileError(path, "file too large (" + std::to_string(size) + " bytes)");

  std::ifstream in(path, std::ios::binary);
  if (!in) return FileError(path, "cannot open: " + ErrnoText());
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // The size was measured before the file was opened, so a file that shrank in between is reported
  // as unreadable instead of being padded with zero bytes.
  if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size) {
    return FileError(path, "cannot read");
  }
  return bytes;
}

std::optional<Error> SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                        Flush flush) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return FileError(path, "is a folder, not a file");

  std::filesystem::path temp;
  const int fd = CreateTemporaryBeside(path, temp);
  if (fd < 0) return FileError(path, "cannot write: " + ErrnoText());

  // A failed write skips the fsync, so errno still belongs to the write.
  const bool written = WriteAll(fd, bytes) && (flush == Flush::kNo || ::fsync(fd) == 0);
  // The text is kept now because close may overwrite errno.
  const std::string writeError = written ? "" : ErrnoText();
  // The descriptor is closed on the failure path too, and close can itself report a late write
  // error, so its result counts.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    std::filesystem::remove(temp, ec);
    return FileError(path, "cannot write: " + (written ? ErrnoText() : writeError));
  }
  // The temporary file lies in the target's own folder, so the rename stays on one file system and
  // swaps the file in one step.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = ErrnoText();
    std::filesystem::remove(temp, ec);
    return FileError(path, "cannot replace: " + reason);
  }
  return std::nullopt;
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                               std::span<const std::string_view> fileNames) {
  std::error_code ec;
  // The error_code forms do not throw for a file system error: a folder that cannot be opened just
  // ends the sweep.
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::optional<pid_t> owner = TemporaryOwner(it->path().filename().string(), fileNames);
    if (!owner || ProcessRuns(*owner)) continue;
    // unlink removes a link itself, never what it points to, and refuses a folder.
    ::unlink(it->path().c_str());
  }
}

}  // namespace quarrion
