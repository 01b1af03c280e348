// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/picture_files.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "game/assets/pictures/picture_palette.h"
#include "game/assets/pictures/png_file.h"
#include "game/shell/platform/image_list.h"
#include "game/shell/platform/nearest_colour.h"

namespace quarrion::platform {
namespace {

// More readers than this only wait on one another for the disk.
constexpr int kMostReaders = 8;

// Counts the processors in this thread's affinity mask rather than those of the machine, so a
// restricted process starts fewer threads. If the mask cannot be read, it counts as one.
int ReaderCount() {
  cpu_set_t usable;
  CPU_ZERO(&usable);
  const int processors = sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
  return std::clamp(processors, 1, kMostReaders);
}

// Runs work(0) .. work(count - 1), each once, on ReaderCount() threads, this one among them.
void ForEachIndex(int count, const std::function<void(int)>& work) {
  // The shared counter hands each index to exactly one thread, and a thread that finishes early
  // simply takes more. `work` runs on several threads at once, so it must not touch data another
  // index writes.
  std::atomic<int> next{0};
  auto takeTurns = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  // The helpers are joined when this vector is destroyed, before the counter and the lambda they
  // refer to, since it was declared after them. All the work is therefore done on return.
  std::vector<std::jthread> helpers;
  // Starts at 1 because the calling thread takes a share too: three indices and eight processors
  // make two helpers.
  for (int t = 1; t < std::min(ReaderCount(), count); ++t) helpers.emplace_back(takeTurns);
  takeTurns();
}

// One file as stored, or why it could not be read, and its colours in the palette rule's order.
struct StoredPicture {
  std::optional<assets::PalettePicture> picture;
  std::string error;
  std::vector<Rgb> colours;
};

// A failure is kept in the result instead of ending the run, since this is called on the worker
// threads and the caller decides which error to report.
StoredPicture ReadStored(const std::filesystem::path& file) {
  StoredPicture stored;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    stored.error = file.string() + ": file not found";
    return stored;
  }
  Expected<assets::PalettePicture> read = assets::ReadPalettePng(file);
  if (!read) {
    stored.error = read.error().message;
    return stored;
  }
  // The transparent colour first, then each entry where it first appears.
  const assets::PalettePicture& picture = *read;
  if (picture.key) stored.colours.push_back(picture.colours[*picture.key]);
  std::array<bool, 256> met{};
  for (std::uint8_t entry : picture.entries) {
    if (met[entry]) continue;
    met[entry] = true;
    stored.colours.push_back(picture.colours[entry]);
  }
  // Moved only now, because `picture` refers into `read` until here.
  stored.picture = std::move(*read);
  return stored;
}

// The picture's pixels in the entries of the game's palette.
IndexedPicture InPalette(const assets::PalettePicture& stored, const Palette& palette) {
  std::array<std::uint8_t, 256> entryOf{};
  // Each stored entry is matched once, so the pixels below need only a table lookup.
  for (std::size_t i = 0; i < stored.colours.size() && i < entryOf.size(); ++i)
    entryOf[i] = NearestEntry(palette, stored.colours[i]);
  IndexedSurface pixels(stored.width, stored.height);
  std::transform(stored.entries.begin(), stored.entries.end(), pixels.pixels.begin(),
                 [&](std::uint8_t entry) { return entryOf[entry]; });
  std::optional<std::uint8_t> key;
  // The key goes through the same table as the pixels, so transparent pixels still equal it.
  if (stored.key) key = entryOf[*stored.key];
  return IndexedPicture(std::move(pixels), key);
}

}  // namespace

// The index is padded to three digits: 7 gives `pictures/007.png`.
std::filesystem::path PictureFile(const std::filesystem::path& gameDir, int index) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.png", index);
  return gameDir / "pictures" / name;
}

Expected<PictureFiles> ReadPictureFiles(const std::filesystem::path& gameDir) {
  std::vector<StoredPicture> stored(kImageCount);
  // Each call writes only its own slot of a vector already at full size, so no lock is needed.
  ForEachIndex(kImageCount, [&](int i) { stored[static_cast<std::size_t>(i)] = ReadStored(PictureFile(gameDir, i)); });
  std::vector<std::vector<Rgb>> colours;
  // Going by index makes the reported error independent of which thread finished first.
  for (StoredPicture& picture : stored) {
    if (!picture.picture) return Error{picture.error};
    colours.push_back(std::move(picture.colours));
  }
  PictureFiles files;
  // The palette depends on the colours of every picture, so no picture can be converted before the
  // first pass has ended.
  files.palette = assets::BuildPaletteFromColours(colours).entries;
  files.pictures.resize(stored.size());
  ForEachIndex(kImageCount, [&](int i) {
    const auto at = static_cast<std::size_t>(i);
    files.pictures[at] = InPalette(*stored[at].picture, files.palette);
  });
  return files;
}

}  // namespace quarrion::platform
