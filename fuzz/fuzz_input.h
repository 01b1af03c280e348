// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/line_list.h"
#include "common/scramble_codec.h"

namespace quarrion::fuzz {

// The harness input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Plain lines as a reader sees them after decoding: the input split at every LF, so that a line
// may hold any other byte, CR included. The corpus files stay readable this way.
inline LineList PlainLines(std::string_view text) {
  LineList lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// Whether the stored form can carry the line: no byte of it scrambles to a separator, CR or LF.
inline bool Storable(const std::string& line) {
  return std::none_of(line.begin(), line.end(), [](char c) {
    const auto stored = static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ kScrambleKey);
    return stored == kLineSeparator || stored == '\r' || stored == '\n';
  });
}

// Takes bytes off the front of the input; past its end every read gives zero.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint32_t Word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    return value;
  }
  std::string_view Take(std::size_t count) {
    const std::size_t n = pos_ < size_ ? std::min(count, size_ - pos_) : 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return bytes;
  }
  std::string_view Rest() { return Take(size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A broken property: reported like a sanitizer finding, so that the fuzzer keeps the input.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

inline void Require(bool holds, const char* what) {
  if (!holds) Broken(what);
}

}  // namespace quarrion::fuzz
