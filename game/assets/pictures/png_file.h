// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/error.h"
#include "game/assets/pictures/image.h"

namespace quarrion::assets {

// Picture files are 8-bit palette PNGs that hold exactly the picture's colours. A keyed picture
// has its transparent colour at palette entry 0 and a one-entry tRNS chunk making that entry fully
// transparent; an opaque picture has no tRNS. SDL2_image loads such a file as an 8-bit indexed
// surface with entry 0 as its colour key. No time or text chunks, so the bytes depend only on the
// picture.
std::optional<Error> WritePicturePng(const std::filesystem::path& path, const Picture& picture);

// A picture file as stored: its pixels as entries of its own palette, and the entry that is
// see-through, if any.
struct PalettePicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> entries;  // row by row, each below colours.size()
  std::vector<Rgb> colours;
  std::optional<std::uint8_t> key;
};

// Reads a file written as above (any 8-bit palette PNG whose tRNS marks at most one entry fully
// transparent and the rest opaque). Safe to call from several threads at once.
Expected<PalettePicture> ReadPalettePng(const std::filesystem::path& path);
// The same file as RGB pixels and its transparent colour.
Expected<Picture> ReadPicturePng(const std::filesystem::path& path);

// A plain 24-bit RGB PNG, for pictures meant for people rather than for the game (contact sheets).
std::optional<Error> WriteRgbPng(const std::filesystem::path& path, const Image& image);

// A 32-bit RGBA PNG (straight alpha, rows of width * 4 bytes), for desktop icons.
std::optional<Error> WriteRgbaPng(const std::filesystem::path& path, int width, int height,
                                  const std::vector<std::uint8_t>& rgba);

}  // namespace quarrion::assets
