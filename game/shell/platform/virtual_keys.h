// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarrion::platform {

// Virtual-key codes of the window's key events, the values the game's key handlers compare with.
namespace vk {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDigit0 = 48;  // '0'..'9' are 48..57
inline constexpr int kLetterA = 65;  // 'A'..'Z' are 65..90, whatever the shift state
inline constexpr int kPad0 = 96;    // keypad digits 96..105
inline constexpr int kF1 = 112;     // F1..F12 are 112..123
inline constexpr int kUnassigned = 255;  // a key that has no code of its own

constexpr int Digit(int d) { return kDigit0 + d; }
constexpr int Letter(char upper) { return kLetterA + (upper - 'A'); }
}  // namespace vk

}  // namespace quarrion::platform
