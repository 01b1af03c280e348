// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/png_file.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/atomic_file.h"

namespace quarrion::assets {
namespace {

// libpng reports errors by longjmp back to the setjmp of the calling function. Every object with
// a destructor used below lives in the caller's frame, created before setjmp, so the jump skips
// no destructor.

struct PngBytes {
  std::string data;
  // Offset of the next unread byte. It never passes data.size(), so the subtraction in TakeBytes
  // cannot wrap.
  std::size_t readPos = 0;
};

void AppendBytes(png_structp png, png_bytep bytes, png_size_t length) {
  auto* out = static_cast<PngBytes*>(png_get_io_ptr(png));
  out->data.append(reinterpret_cast<const char*>(bytes), length);
}

// The bytes stay in memory, so there is nothing to flush, but libpng would use its own stdio flush
// on the io pointer if given none.
void FlushNothing(png_structp) {}

void TakeBytes(png_structp png, png_bytep bytes, png_size_t length) {
  auto* in = static_cast<PngBytes*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below runs only when enough bytes remain: with 100
  // bytes and readPos 96, a request for 8 stops here.
  if (in->data.size() - in->readPos < length) png_error(png, "file ends early");
  std::memcpy(bytes, in->data.data() + in->readPos, length);
  in->readPos += length;
}

void Warn(png_structp, png_const_charp) {}

// libpng's own words for what is wrong with a file, kept instead of printed.
struct PngComplaint {
  // The initial text is what Decode reports when it fails before libpng has complained.
  char text[128] = "damaged PNG";
};

[[noreturn]] void Complain(png_structp png, png_const_charp message) {
  auto* complaint = static_cast<PngComplaint*>(png_get_error_ptr(png));
  // Copied, and cut to fit the buffer, because the text is still needed after the reader has been
  // destroyed.
  std::snprintf(complaint->text, sizeof complaint->text, "damaged PNG (%s)", message);
  // libpng does not allow an error handler to return; this lands in the setjmp branch of Decode.
  png_longjmp(png, 1);
}

// What an encoder needs, laid out flat before the libpng calls start.
struct Encoding {
  int width = 0, height = 0;
  int colourType = PNG_COLOR_TYPE_PALETTE;
  std::vector<png_color> palette;
  // When set, palette entry 0 is the transparent colour.
  bool keyed = false;
  std::vector<png_byte> rows;  // height rows of width * bytesPerPixel
  // These point into rows, so rows must not grow or move once PointRows has run.
  std::vector<png_bytep> rowPointers;
};

bool Encode(Encoding& enc, PngBytes& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Warn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 on the first pass; a later libpng error comes back here with a non-zero value
  // and takes the cleanup branch. png and info are not changed in between, so they still hold good
  // values after the jump.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(enc.width), static_cast<png_uint_32>(enc.height),
               8, enc.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (enc.colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, enc.palette.data(), static_cast<int>(enc.palette.size()));
    if (enc.keyed) {
      // tRNS lists alphas from entry 0 on, and entries it does not reach are opaque, so a single
      // zero is enough for the key.
      png_byte alpha = 0;
      png_set_tRNS(png, info, &alpha, 1, nullptr);
    }
  }
  png_write_info(png, info);
  png_write_image(png, enc.rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

void PointRows(Encoding& enc, int bytesPerPixel) {
  enc.rowPointers.resize(static_cast<std::size_t>(enc.height));
  for (int y = 0; y < enc.height; ++y) {
    // With width 32 and 3 bytes per pixel a row is 96 bytes, so row 2 starts at byte 192.
    enc.rowPointers[static_cast<std::size_t>(y)] =
        enc.rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(enc.width * bytesPerPixel);
  }
}

std::optional<Error> Save(const std::filesystem::path& path, Encoding& enc) {
  PngBytes out;
  // The whole file is built in memory first, so an encoding failure returns before anything is
  // saved at path.
  if (!Encode(enc, out)) return Error{path.string() + ": cannot encode PNG"};
  return SaveFileAtomically(path, out.data);
}

// Linear search that appends an unknown colour, so entries are numbered in order of first use.
int EntryOf(std::vector<png_color>& palette, Rgb c) {
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (palette[i].red == c.r && palette[i].green == c.g && palette[i].blue == c.b) {
      return static_cast<int>(i);
    }
  }
  palette.push_back(png_color{c.r, c.g, c.b});
  return static_cast<int>(palette.size()) - 1;
}

struct Decoding {
  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colourType = 0;
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  std::vector<png_byte> rows;
  std::vector<png_bytep> rowPointers;
};

// Bounds the pixel buffer to 4096 * 4096 bytes and keeps the 32-bit row offsets in Decode from
// overflowing.
constexpr png_uint_32 kMaxSide = 4096;

// Fills dec, or returns the reason it could not.
std::string Decode(PngBytes& in, Decoding& dec) {
  PngComplaint complaint;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &complaint, Complain, Warn);
  if (!png) return "cannot start the PNG reader";
  png_infop info = png_create_info_struct(png);
  // Without volatile, a local changed between setjmp and the jump would have an indeterminate
  // value afterwards.
  const char* volatile failure = nullptr;  // set before png_error, read after the jump
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    // A reason set here wins over the complaint, which holds the same words wrapped as a damaged
    // file.
    return failure ? failure : complaint.text;
  }
  png_set_read_fn(png, &in, TakeBytes);
  png_read_info(png, info);
  png_get_IHDR(png, info, &dec.width, &dec.height, &dec.bitDepth, &dec.colourType, nullptr, nullptr,
               nullptr);
  // From here on a pixel is exactly one byte, which the buffer size and row offsets below rely on.
  if (dec.colourType != PNG_COLOR_TYPE_PALETTE || dec.bitDepth != 8) {
    failure = "not an 8-bit palette PNG";
    png_error(png, failure);
  }
  if (dec.width == 0 || dec.height == 0 || dec.width > kMaxSide || dec.height > kMaxSide) {
    failure = "picture size out of range";
    png_error(png, failure);
  }
  png_colorp plte = nullptr;
  int entries = 0;
  png_get_PLTE(png, info, &plte, &entries);
  // Copied because the array belongs to libpng and goes away with the info struct.
  dec.palette.assign(plte, plte + entries);
  png_bytep trans = nullptr;
  int transCount = 0;
  if (png_get_tRNS(png, info, &trans, &transCount, nullptr) && trans) {
    dec.alphas.assign(trans, trans + transCount);
  }
  dec.rows.resize(static_cast<std::size_t>(dec.width) * dec.height);
  dec.rowPointers.resize(dec.height);
  for (png_uint_32 y = 0; y < dec.height; ++y) dec.rowPointers[y] = dec.rows.data() + y * dec.width;
  png_read_image(png, dec.rowPointers.data());
  // Reads on to the end chunk, so a file cut off after its pixels also fails.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return {};
}

}  // namespace

std::optional<Error> WritePicturePng(const std::filesystem::path& path, const Picture& picture) {
  const Image& image = picture.image;
  Encoding enc;
  enc.width = image.width;
  enc.height = image.height;
  enc.keyed = picture.transparent.has_value();
  // Must come before any pixel: the key has to be entry 0, where Encode puts the zero alpha. It
  // takes an entry even if no pixel uses it.
  if (enc.keyed) EntryOf(enc.palette, *picture.transparent);
  enc.rows.reserve(image.pixels.size());
  for (const Rgb& c : image.pixels) {
    enc.rows.push_back(static_cast<png_byte>(EntryOf(enc.palette, c)));
    // The 257th colour gets index 256, which does not fit the byte just stored, so the picture is
    // given up before saving. The key counts towards the 256.
    if (enc.palette.size() > 256) return Error{path.string() + ": more than 256 colours"};
  }
  PointRows(enc, 1);
  return Save(path, enc);
}

std::optional<Error> WriteRgbPng(const std::filesystem::path& path, const Image& image) {
  Encoding enc;
  enc.width = image.width;
  enc.height = image.height;
  enc.colourType = PNG_COLOR_TYPE_RGB;
  enc.rows.reserve(image.pixels.size() * 3);
  for (const Rgb& c : image.pixels) enc.rows.insert(enc.rows.end(), {c.r, c.g, c.b});
  PointRows(enc, 3);
  return Save(path, enc);
}

std::optional<Error> WriteRgbaPng(const std::filesystem::path& path, int width, int height,
                                  const std::vector<std::uint8_t>& rgba) {
  // PointRows and the encoder take width * 4 bytes for each row on trust, so the buffer must match
  // exactly.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width * height * 4)) {
    return Error{path.string() + ": pixel data does not match the size"};
  }
  Encoding enc;
  enc.width = width;
  enc.height = height;
  enc.colourType = PNG_COLOR_TYPE_RGB_ALPHA;
  enc.rows.assign(rgba.begin(), rgba.end());
  PointRows(enc, 4);
  return Save(path, enc);
}

Expected<PalettePicture> ReadPalettePng(const std::filesystem::path& path) {
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  PngBytes in{std::move(*bytes), 0};
  Decoding dec;
  if (const std::string failure = Decode(in, dec); !failure.empty()) return Error{path.string() + ": " + failure};

  PalettePicture picture;
  for (std::size_t i = 0; i < dec.alphas.size(); ++i) {
    if (dec.alphas[i] == 255) continue;
    // Alphas {255, 0, 255} give key 1; {0, 0} fails on the second zero and {128} on being half
    // transparent.
    if (dec.alphas[i] != 0 || picture.key || i >= dec.palette.size()) {
      return Error{path.string() + ": transparency is not one fully transparent entry"};
    }
    picture.key = static_cast<std::uint8_t>(i);
  }
  for (const png_color& c : dec.palette) picture.colours.push_back(Rgb{c.red, c.green, c.blue});
  for (const png_byte entry : dec.rows) {
    // Makes each entry a valid index into colours, so ReadPicturePng can look them up unchecked.
    if (entry >= dec.palette.size()) return Error{path.string() + ": pixel outside the palette"};
  }
  picture.width = static_cast<int>(dec.width);
  picture.height = static_cast<int>(dec.height);
  picture.entries = std::move(dec.rows);
  return picture;
}

Expected<Picture> ReadPicturePng(const std::filesystem::path& path) {
  Expected<PalettePicture> stored = ReadPalettePng(path);
  if (!stored) return stored.error();
  Picture picture;
  // From here on see-through pixels are told by colour, no longer by entry number.
  if (stored->key) picture.transparent = stored->colours[*stored->key];
  picture.image = Image(stored->width, stored->height, Rgb{});
  for (std::size_t i = 0; i < stored->entries.size(); ++i) picture.image.pixels[i] = stored->colours[stored->entries[i]];
  return picture;
}

}  // namespace quarrion::assets
