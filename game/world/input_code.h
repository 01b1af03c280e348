// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quarrion::world {

// One byte per world step, the form in which input is recorded and replayed:
// 127 + 2 x direction + grab, so 127..136.
inline constexpr int kFirstInputCode = 127;
inline constexpr int kLastInputCode = 136;

constexpr int InputCode(int direction, int grab) { return kFirstInputCode + 2 * direction + grab; }
constexpr bool IsInputCode(int code) { return code >= kFirstInputCode && code <= kLastInputCode; }
constexpr int DirectionOfCode(int code) { return (code - kFirstInputCode) / 2; }
constexpr int GrabOfCode(int code) { return (code - kFirstInputCode) % 2; }

// Recording and replay both stop after this many world steps of a level attempt.
inline constexpr int kRecordedSteps = 3000;

}  // namespace quarrion::world
