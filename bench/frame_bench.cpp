// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of play on the real SDL platform: input, the world update (every eighth frame),
// drawing the busy cave and the status line into the indexed surface, palette conversion, upload
// and present. BM_FrameWork runs frames without the speed wait (the CPU work of a frame) in turn
// with the floor of a bare upload and present of a 640x480 picture in a window of its own
// (bench/bare_window.h); BM_PausedFrameWork does the same while paused, with the PAUSED card's
// text drawn over the cave in every frame; its time against BM_FrameWork's tells what the card
// costs. BM_FramePeriod runs 1000 frames at speed 1, 2 or 3 and reports the median period between
// frame starts. The display is what SDL_VIDEODRIVER names (dummy when unset); run it under Xvfb with
// SDL_RENDER_DRIVER=software for the figures of a desktop session: bench/shell_bench.sh does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "bench/against_floor.h"
#include "bench/bare_window.h"
#include "busy_cave.h"
#include "game/shell/platform/sdl/sdl_platform.h"
#include "game/shell/play_screen.h"
#include "game/shell/settings_file.h"
#include "game/world/recording_host.h"
#include "game/world/world.h"

namespace quarrion::bench {
namespace {

// The platform and a world playing the busy cave, made once for all benchmarks.
struct Play {
  Play() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SdlOptions options;
    options.gameDir = QUARRION_GAME_DIR;
    std::string error;
    sdl = platform::SdlPlatform::Create(options, error);
    if (!sdl) {
      std::cerr << "frame_bench: " << error << '\n';
      std::exit(1);
    }
    host.SetRecording(false);
    sdl->display->SetPalette(sdl->imageG->BuildPalette());
    play = std::make_unique<shell::PlayScreen>(*sdl->display, *sdl->imageG, *sdl->input, sdl->clock,
                                               world, settings);
    Reload();
  }
  // A fresh cave, so that every run sees the rules at work.
  void Reload() {
    world.SetLevelLines(BusyCave(), "busy");
    world.state().LevelNumber = 1;
    world.state().Lives = 3;
    if (auto error = world.LoadLevel(1)) {
      std::cerr << "frame_bench: " << error->message << '\n';
      std::exit(1);
    }
  }

  std::unique_ptr<platform::SdlPlatform> sdl;
  world::RecordingHost host;
  world::World world{host, std::make_unique<world::Mt19937Random>(11)};
  shell::Settings settings;
  std::unique_ptr<shell::PlayScreen> play;
};

Play& ThePlay() {
  static Play play;
  return play;
}

constexpr double kMostTimesTheFloor = 1.5;

// Milliseconds per call of `step`, over `count` calls.
template <typename Step>
double MsPerCall(int count, Step step) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
}

// Each iteration is a round of frames of play and a round of bare presents; the counters are the
// medians of the rounds.
void BM_FrameWork(benchmark::State& state) {
  Play& p = ThePlay();
  std::string error;
  std::unique_ptr<BareWindow> bare = BareWindow::Open(error);
  if (!bare) {
    state.SkipWithError(error.c_str());
    return;
  }
  p.settings.speed = 0;  // no wait
  constexpr int kFramesARound = 200;  // a multiple of 8: every round holds its world steps
  std::vector<double> frame, floor;
  for (auto _ : state) {
    p.Reload();  // a fresh cave: every round sees the rules at work
    floor.push_back(MsPerCall(kFramesARound, [&] { bare->Present(); }));
    const double ms = MsPerCall(kFramesARound, [&] { p.play->RunFrame(); });
    frame.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  ReportAgainstFloor(state, "frame of play", frame, floor, kMostTimesTheFloor);
}
BENCHMARK(BM_FrameWork)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_PausedFrameWork(benchmark::State& state) {
  Play& p = ThePlay();
  p.Reload();
  p.settings.speed = 0;
  p.play->Paused = 1;
  for (auto _ : state) p.play->RunFrame();
  p.play->ClearPaused();
}
BENCHMARK(BM_PausedFrameWork)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FramePeriod(benchmark::State& state) {
  Play& p = ThePlay();
  p.settings.speed = static_cast<std::uint8_t>(state.range(0));
  constexpr int kFrames = 1000;
  std::vector<double> periods;
  for (auto _ : state) {
    p.Reload();
    periods.clear();
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      p.play->RunFrame();
      const auto now = std::chrono::steady_clock::now();
      periods.push_back(std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
    }
  }
  std::sort(periods.begin(), periods.end());
  const double target = shell::FrameMilliseconds(p.settings.speed);
  const double median = periods[periods.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["target_ms"] = target;
  state.counters["off_pct"] = 100.0 * (median - target) / target;
  state.counters["p95_ms"] = periods[periods.size() * 95 / 100];
  double sum = 0;
  for (double period : periods) sum += period;
  state.counters["mean_ms"] = sum / static_cast<double>(periods.size());
}
BENCHMARK(BM_FramePeriod)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarrion::bench

BENCHMARK_MAIN();
