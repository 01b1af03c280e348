/*
 * Reads and replaces whole files, handing failures back as an Error that starts with the path.
 * Reading checks the file's kind and size before it allocates anything. Saving goes through a
 * temporary file, and the target is touched only by the final rename.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

namespace quarrion {
namespace {

Error FileError(const std::filesystem::path& path, const std::string& reason) {
  return Error{path.string() + ": " + reason};
}

// errno is overwritten by later calls, so this must run before any other call that may fail.
std::string ErrnoText() { return std::strerror(errno); }

// The temporary name extends the full target path, which keeps both in one folder; rename cannot
// cross file systems.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  std::random_device device;
  std::filesystem::path temp = path;
  temp += ".tmp" + std::to_string(device() % 1000000);
  return temp;
}

// write may accept fewer bytes than asked, so the loop drops what was taken and goes on with the
// rest. A call interrupted by a signal is simply repeated.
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
  // A file that shrank after its size was taken gives a short count and is refused rather than
  // returned padded with zero bytes.
  if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size) {
    return FileError(path, "cannot read");
  }
  return bytes;
}

std::optional<Error> SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return FileError(path, "is a folder, not a file");

  const std::filesystem::path temp = TemporaryBeside(path);
  // O_EXCL makes the open fail if the temporary name is already taken, so another file is never
  // overwritten.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return FileError(path, "cannot write: " + ErrnoText());

  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // The reason is saved here because close may change errno.
  const std::string writeError = written ? "" : ErrnoText();
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    std::filesystem::remove(temp, ec);
    return FileError(path, "cannot write: " + (written ? ErrnoText() : writeError));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = ErrnoText();
    std::filesystem::remove(temp, ec);
    return FileError(path, "cannot replace: " + reason);
  }
  return std::nullopt;
}

}  // namespace quarrion
