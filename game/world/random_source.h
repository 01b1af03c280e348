// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace quarrion::world {

// The cave's draws: the look of granite, stones and diamonds at load, where lava grows and the
// frames of what it ends as; uniform integers in a closed range. An interface, so that tests can
// script them.
class CaveRandom {
 public:
  virtual ~CaveRandom() = default;
  virtual int Uniform(int low, int high) = 0;  // low..high, both included
};

// The game's generator: std::mt19937 with a fresh uniform_int_distribution per draw, so that a
// seed gives the same draws wherever the same standard library runs.
class Mt19937Random final : public CaveRandom {
 public:
  explicit Mt19937Random(std::uint32_t seed) : engine_(seed) {}
  int Uniform(int low, int high) override {
    return std::uniform_int_distribution<int>(low, high)(engine_);
  }

 private:
  std::mt19937 engine_;
};

// A seed from the clock, as the game seeds its generator at start-up.
std::uint32_t ClockSeed();

}  // namespace quarrion::world
