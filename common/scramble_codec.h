// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "line_list.h"

namespace quarrion {

// Every data file is stored as one scrambled line: each plain byte XORed with this key, the plain
// lines separated by kLineSeparator. The key is chosen so that no printable ASCII character
// (0x20..0x7E) scrambles to 0x00, CR, LF or the separator, so typed text always survives a round
// trip.
inline constexpr std::uint8_t kScrambleKey = 0xE7;
inline constexpr std::uint8_t kLineSeparator = 0xFF;

// In place: the raw lines of a loaded file become the plain lines. Every CR and LF of the file is
// dropped wherever it stood; any text decodes to some list (an empty text to one empty line).
void DecodeLines(LineList& lines);

// In place: the plain lines become exactly one line, the scrambled text.
void EncodeLines(LineList& lines);

// Loads a stored file and decodes it: the usual way to read a data file.
Expected<LineList> LoadDecoded(const std::filesystem::path& path);

// Encodes a copy of the plain lines and saves them atomically: the usual way to write a data file.
std::optional<Error> SaveEncoded(const std::filesystem::path& path, LineList plainLines);

}  // namespace quarrion
