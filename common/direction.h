// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace quarrion {

// The direction codes of the input codes in demo lines and "keys.txt", and of the game's keys,
// its hero, creatures and slides.
enum Direction : std::int32_t { NoDirection = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// The cell one step away in a direction: x grows to the right, y downwards.
struct Offset {
  int dx;
  int dy;
};

inline constexpr std::array<Offset, 5> kOffsetOf{{{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

constexpr bool IsMoveDirection(int direction) { return direction >= Up && direction <= Right; }

// NoDirection, or anything that is not a direction, stays where it is.
constexpr Offset OffsetOf(int direction) {
  return IsMoveDirection(direction) ? kOffsetOf[static_cast<std::size_t>(direction)] : Offset{0, 0};
}

}  // namespace quarrion
