// SPDX-License-Identifier: GPL-3.0-or-later
// The codec on any bytes: a stored file decodes to one line more than it has separators, and
// encoding the result gives back the file's text without its line ends. Read as plain lines, the
// same bytes survive encode, save form and decode unchanged unless they hold a byte the stored form
// cannot carry.
#include <algorithm>

#include "common/scramble_codec.h"
#include "fuzz_input.h"

namespace {

using quarrion::LineList;
using quarrion::fuzz::Require;

void DecodeStoredFile(std::string_view file) {
  LineList lines = quarrion::SplitLines(file);
  quarrion::DecodeLines(lines);

  std::string text(file);
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  const auto separators = static_cast<std::size_t>(
      std::count(text.begin(), text.end(), static_cast<char>(quarrion::kLineSeparator)));
  Require(lines.size() == separators + 1, "decoded line count");

  quarrion::EncodeLines(lines);
  Require(lines.size() == 1 && lines[0] == text, "decode then encode gives the text back");
}

void RoundTripPlainLines(std::string_view bytes) {
  const LineList plain = quarrion::fuzz::PlainLines(bytes);
  LineList stored = plain;
  quarrion::EncodeLines(stored);
  Require(stored.size() == 1, "encoding gives one line");
  LineList loaded = quarrion::SplitLines(quarrion::JoinLines(stored));
  quarrion::DecodeLines(loaded);
  if (std::all_of(plain.begin(), plain.end(), quarrion::fuzz::Storable)) {
    Require(loaded == plain, "encode, save form and decode give the lines back");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = quarrion::fuzz::AsText(data, size);
  DecodeStoredFile(bytes);
  RoundTripPlainLines(bytes);
  return 0;
}
