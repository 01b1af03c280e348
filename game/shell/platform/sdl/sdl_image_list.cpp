/*
 * Loads the numbered pictures and puts them into one common palette. Each file is read in its own
 * palette, expanded to RGB so that BuildPalette can work on the whole set, and then remapped to
 * the palette it returns. The two passes in Load cannot be merged, since that palette is built
 * from the complete set. After loading, drawing needs only the remapped pictures.
 */
#include "game/shell/platform/sdl/sdl_image_list.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "game/assets/pictures/picture_palette.h"
#include "game/shell/platform/nearest_colour.h"

namespace quarrion::platform {
namespace {

// One picture as read: its pixels in its own palette's entries, that palette and its key.
struct LoadedPicture {
  IndexedSurface pixels;
  std::vector<Rgb> colours;
  std::optional<std::uint8_t> key;
};

bool ReadPicture(const std::filesystem::path& file, LoadedPicture& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = file.string() + ": file not found";
    return false;
  }
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (surface == nullptr) {
    error = file.string() + ": " + IMG_GetError();
    return false;
  }
  // The rest relies on one byte per pixel and a palette to look it up in, so true-colour files are
  // refused.
  if (surface->format->format != SDL_PIXELFORMAT_INDEX8 || surface->format->palette == nullptr) {
    error = file.string() + ": not an 8-bit palette picture";
    SDL_FreeSurface(surface);
    return false;
  }
  out.pixels = IndexedSurface(surface->w, surface->h);
  SDL_LockSurface(surface);
  // SDL may pad its rows, so they are copied one by one, using the pitch.
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(out.pixels.row(y), static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                static_cast<std::size_t>(surface->w));
  SDL_UnlockSurface(surface);
  const SDL_Palette* palette = surface->format->palette;
  for (int i = 0; i < palette->ncolors; ++i)
    out.colours.push_back({palette->colors[i].r, palette->colors[i].g, palette->colors[i].b});
  Uint32 key = 0;
  // The call returns 0 only when the picture has a key; for an indexed surface that key is an
  // entry number.
  if (SDL_GetColorKey(surface, &key) == 0) out.key = static_cast<std::uint8_t>(key);
  SDL_FreeSurface(surface);
  return true;
}

assets::Picture AsRgbPicture(const LoadedPicture& loaded) {
  assets::Picture picture;
  picture.image = assets::Image(loaded.pixels.width, loaded.pixels.height, Rgb{});
  for (std::size_t i = 0; i < loaded.pixels.pixels.size(); ++i) {
    const std::uint8_t entry = loaded.pixels.pixels[i];
    // An entry beyond the file's colours takes the default colour instead of reading past the
    // table.
    picture.image.pixels[i] = entry < loaded.colours.size() ? loaded.colours[entry] : Rgb{};
  }
  if (loaded.key && *loaded.key < loaded.colours.size()) picture.transparent = loaded.colours[*loaded.key];
  return picture;
}

// The picture's pixels in the entries of the game's palette.
IndexedPicture InPalette(const LoadedPicture& loaded, const Palette& palette) {
  std::array<std::uint8_t, 256> entryOf{};
  for (std::size_t i = 0; i < loaded.colours.size() && i < entryOf.size(); ++i)
    entryOf[i] = NearestEntry(palette, loaded.colours[i]);
  IndexedSurface pixels = loaded.pixels;
  // If entry 7 of the file lies nearest to game entry 42, each 7 becomes 42. Entries beyond the
  // file's colours become 0.
  for (std::uint8_t& p : pixels.pixels) p = entryOf[p];
  std::optional<std::uint8_t> key;
  // The key must go through the same table, or it would no longer match the remapped pixels.
  if (loaded.key) key = entryOf[*loaded.key];
  return IndexedPicture(std::move(pixels), key);
}

}  // namespace

std::filesystem::path PictureFile(const std::filesystem::path& gameDir, int index) {
  char name[16];
  // Index 7 gives 007.png.
  std::snprintf(name, sizeof name, "%03d.png", index);
  return gameDir / "pictures" / name;
}

std::unique_ptr<SdlImageList> SdlImageList::Load(const std::filesystem::path& gameDir, std::string& error) {
  std::vector<LoadedPicture> loaded(kImageCount);
  auto set = std::make_unique<assets::PictureSet>();
  for (int i = 0; i < kImageCount; ++i) {
    // The first unreadable file ends the load, and the caller gets null, not a partial list.
    if (!ReadPicture(PictureFile(gameDir, i), loaded[static_cast<std::size_t>(i)], error)) return nullptr;
    (*set)[static_cast<std::size_t>(i)] = AsRgbPicture(loaded[static_cast<std::size_t>(i)]);
  }
  auto list = std::unique_ptr<SdlImageList>(new SdlImageList);
  list->palette_ = assets::BuildPalette(*set).entries;
  for (const LoadedPicture& picture : loaded) list->pictures_.push_back(InPalette(picture, list->palette_));
  return list;
}

// Picture does not check its index, so Valid comes first; a bad index measures 0 and draws
// nothing.
int SdlImageList::Width(int index) const { return Valid(index) ? Picture(index).width() : 0; }
int SdlImageList::Height(int index) const { return Valid(index) ? Picture(index).height() : 0; }

void SdlImageList::Draw(IndexedSurface& target, int index, int x, int y) {
  if (Valid(index)) DrawPicture(target, Picture(index), x, y);
}

void SdlImageList::StretchDraw(IndexedSurface& target, int index, Rect dest) {
  if (Valid(index)) StretchPicture(target, Picture(index), dest);
}

}  // namespace quarrion::platform
