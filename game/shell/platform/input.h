// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>

namespace quarrion::platform {

// The polled states of the keyboard-state component (input) and the keys bound to them.
enum class InputState { kUp, kDown, kLeft, kRight, kButton1, kButton2, kButton3, kButton4, kButton5, kButton6 };
inline constexpr int kInputStateCount = 10;

// Arrows for the directions; Space, Enter, Escape, Tab, P and I for buttons 1 to 6.
std::optional<InputState> StateForKey(int virtualKey);
int KeyForState(InputState state);

// The keyboard-state component (input). Update takes in the keys (and pads) as the window has
// delivered them (its loop, or Window::PumpEvents in a blocking screen); Down tells the state as
// of the last Update. Remove takes a state out: it then stays out, across
// Updates, until every key or button giving it has been released, so that one press acts once
// however long it is held. A press and release that both fall between two Updates still shows as
// down at the next Update, once. NewPress tells whether a key or button giving the state went down
// since the Update before the last (a fresh press, held or already let go), so a reader that acts
// less often than it polls can still tell a tap from a hold.
class Input {
 public:
  virtual ~Input() = default;
  virtual void Update() = 0;
  virtual bool Down(InputState state) const = 0;
  virtual bool NewPress(InputState state) const = 0;
  virtual void Remove(InputState state) = 0;
  // A game controller is attached (as of the last Update): the screens then name its buttons.
  virtual bool PadAttached() const = 0;
};

}  // namespace quarrion::platform
