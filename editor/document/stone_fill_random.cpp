// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/stone_fill_random.h"

#include <chrono>
#include <random>

namespace quarrion::editor {
namespace {

// Draws from a Mersenne Twister that has its fixed default seed until SeedFromClock runs, so
// unseeded draws repeat from run to run. Below needs n of at least 1.
class ClockStoneFillRandom : public StoneFillRandom {
 public:
  void SeedFromClock() override {
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  int Below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace

std::unique_ptr<StoneFillRandom> MakeClockStoneFillRandom() { return std::make_unique<ClockStoneFillRandom>(); }

}  // namespace quarrion::editor
