// SPDX-License-Identifier: GPL-3.0-or-later
#include "scramble_codec.h"

namespace quarrion {

// Converts between plain lines and their stored form, in which characters are XORed with
// kScrambleKey and kLineSeparator stands between lines. Decoding first joins the lines of the
// file, so its own line breaks carry no meaning.
void DecodeLines(LineList& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;

  lines.clear();
  std::string current;
  for (const char c : text) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == kLineSeparator) {
      lines.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(static_cast<char>(byte ^ kScrambleKey));
    }
  }
  // The text after the last separator is a line even when empty, so empty input decodes to one
  // empty line.
  lines.push_back(std::move(current));
}

void EncodeLines(LineList& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const char c : lines[i]) {
      text.push_back(static_cast<char>(static_cast<std::uint8_t>(c) ^ kScrambleKey));
    }
    // No separator follows the last line, since decoding would read it as one more empty line.
    if (i + 1 < lines.size()) text.push_back(static_cast<char>(kLineSeparator));
  }
  lines.assign(1, std::move(text));
}

Expected<LineList> LoadDecoded(const std::filesystem::path& path) {
  Expected<LineList> lines = LoadLineList(path);
  if (lines) DecodeLines(*lines);
  return lines;
}

std::optional<Error> SaveEncoded(const std::filesystem::path& path, LineList plainLines) {
  EncodeLines(plainLines);
  return SaveLineList(path, plainLines);
}

}  // namespace quarrion
