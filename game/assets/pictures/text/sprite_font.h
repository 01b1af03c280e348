// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace quarrion::assets::text {

// One character of the sprite font: its picture and that picture's width, which is also how far
// the pen moves after drawing it. Every glyph is kSpriteGlyphHeight pixels high.
struct SpriteGlyph {
  char character;
  int picture;
  int width;
};

inline constexpr int kSpriteGlyphHeight = 23;

inline constexpr std::array<SpriteGlyph, 46> kSpriteGlyphs{{
    {'0', 30, 16}, {'1', 31, 11}, {'2', 32, 14}, {'3', 33, 14}, {'4', 34, 16}, {'5', 35, 16},
    {'6', 36, 15}, {'7', 37, 16}, {'8', 38, 15}, {'9', 39, 15},
    {'A', 122, 16}, {'B', 123, 15}, {'C', 124, 16}, {'D', 125, 16}, {'E', 126, 17}, {'F', 127, 14},
    {'G', 128, 17}, {'H', 129, 17}, {'I', 130, 14}, {'J', 131, 16}, {'K', 132, 15}, {'L', 133, 14},
    {'M', 134, 22}, {'N', 135, 19}, {'O', 136, 18}, {'P', 137, 14}, {'Q', 138, 23}, {'R', 139, 16},
    {'S', 140, 16}, {'T', 141, 18}, {'U', 142, 18}, {'V', 143, 16}, {'W', 144, 28}, {'X', 145, 18},
    {'Y', 146, 16}, {'Z', 147, 18},
    {':', 148, 8}, {'.', 149, 8}, {'!', 150, 8}, {'?', 151, 14}, {'\'', 152, 8}, {'@', 153, 21},
    {'#', 154, 21}, {'$', 155, 16}, {'(', 156, 11}, {')', 157, 11},
}};

}  // namespace quarrion::assets::text
