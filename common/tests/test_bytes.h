// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "common/scramble_codec.h"

namespace quarrion::test {

// Gives tests the stored form of a plain byte and the separator, both taken from the codec's
// constants.
inline char Scrambled(char plain) {
  return static_cast<char>(static_cast<std::uint8_t>(plain) ^ kScrambleKey);
}

inline constexpr char kSeparator = static_cast<char>(kLineSeparator);

}  // namespace quarrion::test
