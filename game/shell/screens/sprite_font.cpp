// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/sprite_font.h"

#include <array>
#include <utility>

namespace quarrion::shell {
namespace {

// Maps characters to picture numbers by adding an offset within a run of digits or letters, and by
// searching a small table for the rest. 'C' and 'c' both give 122 + 2 = 124, and 'Z' gives 147,
// just before the signs.
constexpr int kFirstDigit = 30;
constexpr int kFirstLetter = 122;
constexpr std::array<std::pair<char, int>, 10> kSigns{{
    {':', 148}, {'.', 149}, {'!', 150}, {'?', 151}, {'\'', 152},
    {'@', 153}, {'#', 154}, {'$', 155}, {'(', 156}, {')', 157},
}};

constexpr int kFirstLargeDigit = 159;
constexpr std::array<std::pair<char, int>, 3> kLargeLetters{{{'e', 169}, {'l', 170}, {'v', 171}}};

template <std::size_t N>
std::optional<int> Lookup(const std::array<std::pair<char, int>, N>& table, char c) {
  for (const auto& [character, picture] : table) {
    if (character == c) return picture;
  }
  // No match means no picture, which callers must check before drawing.
  return std::nullopt;
}

}  // namespace

std::optional<int> SpriteGlyph(char c) {
  if (c >= '0' && c <= '9') return kFirstDigit + (c - '0');
  if (c >= 'A' && c <= 'Z') return kFirstLetter + (c - 'A');
  if (c >= 'a' && c <= 'z') return kFirstLetter + (c - 'a');
  return Lookup(kSigns, c);
}

std::optional<int> LargeLetterGlyph(char c) {
  // '7' gives 159 + 7 = 166.
  if (c >= '0' && c <= '9') return kFirstLargeDigit + (c - '0');
  return Lookup(kLargeLetters, c);
}

}  // namespace quarrion::shell
