/*
 * Supplies random draws from a Mersenne Twister engine that is reseeded from the steady clock on
 * request.
 */
#include "editor/document/random_source.h"

#include <chrono>
#include <random>

namespace quarrion {
namespace {

class ClockRandom : public RandomSource {
 public:
  void SeedFromClock() override {
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  // n must be at least 1, because the distribution requires a non-empty range.
  int Below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace

std::unique_ptr<RandomSource> MakeClockRandom() { return std::make_unique<ClockRandom>(); }

}  // namespace quarrion
