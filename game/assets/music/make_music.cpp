// SPDX-License-Identifier: GPL-3.0-or-later
// Composes the game's six music tracks. Writes each as NAME.mid into the folder given first, and
// a C++ source that embeds their bytes (for the quarrion_music_tracks library) at the path given
// second.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "game/assets/music/music_catalog.h"

namespace {

using quarrion::music::TrackRecipe;

struct Composed {
  const TrackRecipe* recipe;
  std::string bytes;
};

std::string ByteArray(const std::string& name, const std::string& bytes) {
  std::string out = "const unsigned char " + name + "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%s0x%02x,", i % 16 == 0 ? "\n    " : " ",
                  static_cast<unsigned char>(bytes[i]));
    out += hex;
  }
  return out + "\n};\n\n";
}

std::string EmbeddingSource(const std::vector<Composed>& tracks) {
  std::string out =
      "// Made by make_music from the compositions in game/assets/music: do not edit.\n"
      "#include \"game/assets/music/music_tracks.h\"\n\n"
      "namespace quarrion::music {\n\nnamespace {\n\n";
  for (const Composed& track : tracks) out += ByteArray("k_" + std::string(track.recipe->name), track.bytes);
  out += "const MusicTrack kTracks[] = {\n";
  for (const Composed& track : tracks) {
    std::string name(track.recipe->name);
    out += "    {\"" + name + "\", \"" + std::string(track.recipe->fileName) + "\", k_" + name + "},\n";
  }
  out += "};\n\n}  // namespace\n\n"
         "std::span<const MusicTrack> MusicTracks() { return kTracks; }\n\n"
         "}  // namespace quarrion::music\n";
  return out;
}

bool Save(const std::filesystem::path& path, const std::string& bytes) {
  if (auto failed = quarrion::SaveFileAtomically(path, bytes)) {
    std::fprintf(stderr, "make_music: %s\n", failed->message.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_music MIDI_FOLDER EMBEDDING_SOURCE\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::vector<Composed> tracks;
  for (const TrackRecipe& recipe : quarrion::music::TrackRecipes()) {
    quarrion::music::Song song = recipe.compose();
    if (!song.errors().empty()) {
      std::fprintf(stderr, "make_music: %.*s: %s\n", static_cast<int>(recipe.name.size()),
                   recipe.name.data(), song.errors().front().message.c_str());
      return 1;
    }
    tracks.push_back({&recipe, song.ToMidi()});
    if (!Save(folder / (std::string(recipe.name) + ".mid"), tracks.back().bytes)) return 1;
  }
  return Save(argv[2], EmbeddingSource(tracks)) ? 0 : 1;
}
