// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "busy_cave.h"
#include "command.h"
#include "common/scramble_codec.h"

namespace quarrion::bench {
namespace {

// Measures a whole simulate command run in-process: the cave is saved once as an encoded level
// file, and each iteration passes its path to RunQuarrlvl, with string streams in place of the
// console.
constexpr int kSteps = 5000;

// `quarrlvl simulate` without --dump, file reading included, on the busy cave.
void BM_SimulateWithoutDump(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / "quarrion-busy-bench.lv1";
  // SaveEncoded yields an error on failure and nothing on success, hence the early return when it
  // is set.
  if (SaveEncoded(file, BusyCave())) {
    state.SkipWithError("cannot write the level");
    return;
  }
  const quarrlvl::Arguments args{"simulate", file.string(), "--seed",
                                 "1",        "--steps",     std::to_string(kSteps)};
  std::istringstream in;
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (quarrlvl::RunQuarrlvl(args, {in, out, err}) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    benchmark::DoNotOptimize(out.str());
  }
  // Turns the rate into steps per second: 10 iterations count as 50000 items.
  state.SetItemsProcessed(state.iterations() * kSteps);
  std::filesystem::remove(file);
}
BENCHMARK(BM_SimulateWithoutDump)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarrion::bench

BENCHMARK_MAIN();
