// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/music_files.h"

#include <unistd.h>

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "common/atomic_file.h"
#include "game/assets/music/music_tracks.h"

namespace quarrion::shell {
namespace {

constexpr std::array<std::string_view, 6> kDeleteOrder{"~0.mid", "~1.mid", "~2.mid",
                                                       "~3.mid", "~4.mid", "~m.mid"};

void DeleteFiles(const std::filesystem::path& folder, std::span<const std::string_view> names) {
  for (std::string_view name : names) {
    // unlink, not remove: a folder of that name is not ours to delete.
    ::unlink((folder / name).c_str());
  }
}

}  // namespace

std::vector<std::string_view> MusicFileNames() {
  std::vector<std::string_view> names;
  for (const music::MusicTrack& track : music::MusicTracks()) names.push_back(track.fileName);
  return names;
}

// The files are written again at every start and deleted at close, so they are not flushed to
// disk first (that alone would cost a start a tenth of a second); the temporary file renamed over
// the old one still replaces it whole, and replaces a link of that name rather than writing
// through it.
std::optional<Error> WriteMusicFiles(const std::filesystem::path& folder) {
  std::vector<std::string_view> written;
  for (const music::MusicTrack& track : music::MusicTracks()) {
    const std::string_view bytes(reinterpret_cast<const char*>(track.bytes.data()),
                                 track.bytes.size());
    if (auto error = SaveFileAtomically(folder / track.fileName, bytes, Flush::kNo)) {
      DeleteFiles(folder, written);
      return error;
    }
    written.push_back(track.fileName);
  }
  return std::nullopt;
}

void DeleteMusicFiles(const std::filesystem::path& folder) { DeleteFiles(folder, kDeleteOrder); }

}  // namespace quarrion::shell
