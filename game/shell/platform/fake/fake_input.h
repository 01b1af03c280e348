// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "game/shell/platform/input.h"
#include "game/shell/platform/input_latch.h"

namespace quarrion::platform {

// A keyboard-state component driven by the test: hold and release states (or their keys), with
// the same latch rules as the real one.
class FakeInput : public Input {
 public:
  void Update() override { latch_.Update(held_); }
  bool Down(InputState state) const override { return latch_.Down(state); }
  bool NewPress(InputState state) const override { return latch_.NewPress(state); }
  void Remove(InputState state) override { latch_.Remove(state); }
  bool PadAttached() const override { return padAttached; }

  void Hold(InputState state);
  void Release(InputState state);
  bool Held(InputState state) const { return held_[static_cast<std::size_t>(state)]; }

  bool padAttached = false;

 private:
  std::array<bool, kInputStateCount> held_{};
  InputLatch latch_;
};

}  // namespace quarrion::platform
