// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_list.h"

#include "atomic_file.h"

namespace quarrion {

// Converts between file bytes and lines, and joins that to the whole-file read and the atomic
// save. Any mix of line ends is accepted, but saving writes CR LF throughout, so a load and save
// can change the bytes.
LineList SplitLines(std::string_view bytes) {
  LineList lines;
  std::string current;
  bool open = false;  // text seen since the last line end
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      open = false;
      // Skips the LF of a CR LF pair, which would otherwise add an empty line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      current.push_back(c);
      open = true;
    }
  }
  // "a" and "a" with a line end both give one line.
  if (open) lines.push_back(std::move(current));
  return lines;
}

std::string JoinLines(const LineList& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

Expected<LineList> LoadLineList(const std::filesystem::path& path) {
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  return SplitLines(*bytes);
}

std::optional<Error> SaveLineList(const std::filesystem::path& path, const LineList& lines) {
  return SaveFileAtomically(path, JoinLines(lines));
}

}  // namespace quarrion
