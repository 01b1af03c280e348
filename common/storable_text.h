// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string_view>

namespace quarrion {

// Text the file format can always store: printable ASCII (0x20..0x7E). Any other character could
// scramble to a line break and corrupt every later line of a saved file, so every writer of names,
// descriptions and authors keeps to these.
constexpr bool IsStorableCharacter(char c) { return c >= 0x20 && c <= 0x7E; }

constexpr bool IsStorableText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsStorableCharacter);
}

}  // namespace quarrion
