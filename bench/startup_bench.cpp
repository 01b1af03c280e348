// Start-up of the game: from opening SDL to the first presented title frame, on the real SDL
// platform and the real game window: the pictures, sounds and fonts loaded, the settings, scores
// and level set read, the six music files written, the palette built, and the first tick of
// Timer1 drawn and presented. The game's data files live in a scratch folder. The display is what
// SDL_VIDEODRIVER names (dummy when unset); bench/shell_bench.sh runs it under Xvfb.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "common/level_file.h"
#include "game/shell/data_paths.h"
#include "game/shell/game_window.h"
#include "game/shell/platform/sdl/sdl_platform.h"

namespace quarrion::bench {
namespace {

namespace fs = std::filesystem;

// The drawing surface of the platform, noting the first flip: the title on the screen.
class FirstFlip final : public platform::DXDraw {
 public:
  FirstFlip(platform::DXDraw& display, platform::Window& window) : display_(display), window_(window) {}
  bool CanDraw() const override { return display_.CanDraw(); }
  platform::IndexedSurface& Surface() override { return display_.Surface(); }
  platform::Canvas& GetCanvas() override { return display_.GetCanvas(); }
  void Fill(std::uint8_t colour) override { display_.Fill(colour); }
  void SetPalette(const platform::Palette& palette) override { display_.SetPalette(palette); }
  const platform::Palette& GetPalette() const override { return display_.GetPalette(); }
  void Flip() override {
    display_.Flip();
    if (!flipped) flipped = std::chrono::steady_clock::now();
    window_.Quit(0);
  }

  std::optional<std::chrono::steady_clock::time_point> flipped;

 private:
  platform::DXDraw& display_;
  platform::Window& window_;
};

fs::path ScratchGameFolder() {
  const fs::path dir = fs::temp_directory_path() / "quarrion-startup-bench";
  fs::remove_all(dir);
  fs::create_directories(dir / "levels");
  LevelSet set = NewLevelSet();
  if (auto error = SaveLevelSetFile(dir / "levels" / "beginer.lvl", set)) {
    std::cerr << "startup_bench: " << error->message << '\n';
    std::exit(1);
  }
  return dir;
}

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path data = ScratchGameFolder();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    platform::SdlOptions options;
    options.gameDir = QUARRION_GAME_DIR;
    std::string error;
    std::unique_ptr<platform::SdlPlatform> sdl = platform::SdlPlatform::Create(options, error);
    if (!sdl) {
      state.SkipWithError(error.c_str());
      return;
    }
    FirstFlip display(*sdl->display, *sdl->window);
    platform::Platform platform = sdl->platform();
    platform::Platform observed{platform.window, platform.clock,    display,     platform.imageG,
                                platform.waveList, platform.mp1, platform.input};
    {
      shell::GameWindow window(observed, shell::DataPaths(data, data / "user", true),
                               std::make_unique<world::Mt19937Random>(1), std::nullopt);
      if (window.Run() != 0 || !display.flipped) {
        state.SkipWithError("the game did not start");
        return;
      }
      state.SetIterationTime(std::chrono::duration<double>(*display.flipped - start).count());
    }
  }
  fs::remove_all(data);
}
BENCHMARK(BM_StartUpToFirstTitleFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quarrion::bench

BENCHMARK_MAIN();
