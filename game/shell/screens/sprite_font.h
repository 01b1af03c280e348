// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace quarrion::shell {

// The sprite font: which picture each character shows. Letters of either case share a picture;
// a space draws nothing and moves the pen kSpaceAdvance; any other character has no picture and
// does not move the pen. After a drawn character the pen moves by its picture's width.
inline constexpr int kSpaceAdvance = 15;
std::optional<int> SpriteGlyph(char c);

// The large letters of the level intro (case-sensitive: digits, "e", "l", "v"), 50 by 60 pixels,
// one every kLargeLetterAdvance pixels whatever the character.
inline constexpr int kLargeLetterAdvance = 55;
std::optional<int> LargeLetterGlyph(char c);

}  // namespace quarrion::shell
