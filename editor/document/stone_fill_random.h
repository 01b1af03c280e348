// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace quarrion::editor {

// The uniform draws of the random-stone fills. Each fill seeds it from the clock first; tests give a
// scripted source instead.
class StoneFillRandom {
 public:
  virtual ~StoneFillRandom() = default;
  virtual void SeedFromClock() = 0;
  virtual int Below(int n) = 0;  // uniform in 0..n-1
};

std::unique_ptr<StoneFillRandom> MakeClockStoneFillRandom();

}  // namespace quarrion::editor
