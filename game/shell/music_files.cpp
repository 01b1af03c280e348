#include "game/shell/music_files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "game/assets/music/music_tracks.h"

namespace quarrion::shell {
namespace {

// The files are written again at every start and deleted at close, so they are not flushed to
// disk first (that alone would cost a start a tenth of a second); a temporary file renamed over
// the old one still replaces it whole, and replaces a link of that name rather than writing
// through it.
std::optional<Error> WriteTrack(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      const std::string reason = std::strerror(errno);
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return Error{path.string() + ": cannot write the music file: " + reason};
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    const std::string reason = ec.message();
    std::filesystem::remove(temp, ec);
    return Error{path.string() + ": cannot write the music file: " + reason};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Error> WriteMusicFiles(const std::filesystem::path& folder) {
  for (const music::MusicTrack& track : music::MusicTracks()) {
    const std::string_view bytes(reinterpret_cast<const char*>(track.bytes.data()),
                                 track.bytes.size());
    if (auto error = WriteTrack(folder / track.fileName, bytes)) return error;
  }
  return std::nullopt;
}

void DeleteMusicFiles(const std::filesystem::path& folder) {
  constexpr std::array<std::string_view, 6> kDeleteOrder{"~0.mid", "~1.mid", "~2.mid",
                                                         "~3.mid", "~4.mid", "~m.mid"};
  for (std::string_view name : kDeleteOrder) {
    // unlink, not remove: a folder of that name is not ours to delete.
    ::unlink((folder / name).c_str());
  }
}

}  // namespace quarrion::shell
