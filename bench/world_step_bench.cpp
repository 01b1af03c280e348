// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <new>

#include "busy_cave.h"
#include "game/world/world.h"

// Every allocation of the program is counted, so the benchmark can show that a world step makes
// none.
namespace {
std::atomic<long> allocations{0};
}  // namespace

namespace {
// Out of line, so that the compiler does not pair the replaced operators with malloc and free.
[[gnu::noinline]] void* Obtain(std::size_t size) { return std::malloc(size == 0 ? 1 : size); }
[[gnu::noinline]] void Release(void* p) { std::free(p); }
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = Obtain(size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

namespace quarrion::bench {
namespace {

// A host that does nothing, as the game's would with sound switched off.
class SilentHost final : public world::WorldHost {
 public:
  void PlaySound(int) override {}
  void StartLoop(int) override {}
  void ClearLoopMark(int) override {}
  void StopEffect(int) override {}
  void StopAllSounds() override {}
  bool IsLooping(int) const override { return false; }
  bool SoundOn() const override { return true; }
  void PlayLevelMusic(int) override {}
  void LineWipe() override {}
  void ShowLevelIntro() override {}
  void GameOver() override {}
  void EscapePressed() override {}
  void RankScore() override {}
  void LevelLoadFailed(const Error&) override {}
  bool TestRun() const override { return true; }
  bool DemoMode() const override { return false; }
};

constexpr int kWarmUpSteps = 6;     // the magic wall is awake and the rain is falling
constexpr int kStepsPerRound = 16;  // then the busy moment is played again and again

void BM_WorldStep(benchmark::State& state) {
  SilentHost host;
  world::World world(host, std::make_unique<world::Mt19937Random>(1));
  world.SetLevelLines(BusyCave(), "busy");
  if (world.LoadTestLevel()) {
    state.SkipWithError("the busy cave does not load");
    return;
  }
  for (int i = 0; i < kWarmUpSteps; ++i) world.WorldStep();
  const world::Cave busyCave = world.cave();
  const world::WorldState busyState = world.state();

  // Each iteration plays the busy moment once, timed by hand so that putting the cave back in
  // between costs nothing; the time reported is that of one step.
  const long before = allocations.load();
  long steps = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kStepsPerRound; ++i) world.WorldStep();
    const auto stop = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count() / kStepsPerRound);
    steps += kStepsPerRound;
    world.cave() = busyCave;
    world.state() = busyState;
  }
  const long made = allocations.load() - before;
  state.counters["allocations_per_step"] = static_cast<double>(made) / static_cast<double>(steps);
  if (made != 0) state.SkipWithError("a world step allocated memory");
}
BENCHMARK(BM_WorldStep)->UseManualTime()->MinTime(0.1);

}  // namespace
}  // namespace quarrion::bench

BENCHMARK_MAIN();
