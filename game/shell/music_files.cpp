#include "game/shell/music_files.h"

#include <array>
#include <string_view>
#include <unistd.h>

#include "common/atomic_file.h"
#include "game/assets/music/music_tracks.h"

namespace quarrion::shell {

std::optional<Error> WriteMusicFiles(const std::filesystem::path& folder) {
  for (const music::MusicTrack& track : music::MusicTracks()) {
    const std::string_view bytes(reinterpret_cast<const char*>(track.bytes.data()),
                                 track.bytes.size());
    if (auto error = SaveFileAtomically(folder / track.fileName, bytes)) return error;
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
