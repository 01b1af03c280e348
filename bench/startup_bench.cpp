// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the game against the floor of a bare SDL program, in turn in one run: from opening
// SDL to the first presented title frame, on the real SDL platform and the real game window (the
// pictures, the settings, scores and level set read, the music files written, the palette built,
// the first tick of Timer1 drawn and presented), beside bench/bare_window.h's start to its
// picture on the screen. The game's data files live in a scratch folder. The display is what
// SDL_VIDEODRIVER names (dummy when unset); bench/shell_bench.sh runs it under Xvfb with a window
// manager, as on a desktop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "bench/against_floor.h"
#include "bench/bare_window.h"
#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "game/shell/data_paths.h"
#include "game/shell/game_window.h"
#include "game/shell/platform/sdl/sdl_platform.h"
#include "game/shell/settings_file.h"

namespace quarrion::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kMostTimesTheFloor = 2.0;
constexpr int kRounds = 21;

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

// A game folder with the default set and settings that keep the game in its window, as the bare
// program's.
fs::path ScratchGameFolder() {
  const fs::path dir = fs::temp_directory_path() / "quarrion-startup-bench";
  fs::remove_all(dir);
  fs::create_directories(dir / "levels");
  LevelSet set = NewLevelSet();
  std::optional<Error> error = SaveLevelSetFile(dir / "levels" / "beginer.lvl", set);
  if (!error) {
    LineList settings = shell::DefaultSettingsLines();
    settings[1] = "FullScreen:0";
    error = SaveEncoded(dir / shell::kSettingsFileName, settings);
  }
  if (error) {
    std::cerr << "startup_bench: " << error->message << '\n';
    std::exit(1);
  }
  return dir;
}

// The game from its start to its first title frame on the screen, in milliseconds, or nothing
// when it did not get there.
std::optional<double> GameStartUpMs(const fs::path& data, std::string& error) {
  const auto start = std::chrono::steady_clock::now();
  platform::SdlOptions options;
  options.gameDir = QUARRION_GAME_DIR;
  std::unique_ptr<platform::SdlPlatform> sdl = platform::SdlPlatform::Create(options, error);
  if (!sdl) return std::nullopt;
  FirstFlip display(*sdl->display, *sdl->window);
  platform::Platform platform = sdl->platform();
  platform::Platform observed{platform.window, platform.clock, display,        platform.imageG,
                              platform.waveList, platform.mp1, platform.input, platform.lateStart};
  shell::GameWindow window(observed, shell::DataPaths(data, data / "user", true),
                           std::make_unique<world::Mt19937Random>(1), std::nullopt);
  if (window.Run() != 0 || !display.flipped) {
    error = "the game did not start";
    return std::nullopt;
  }
  return std::chrono::duration<double, std::milli>(*display.flipped - start).count();
}

// The title in the window, as the bare program shows its picture: the limit holds here.
void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path data = ScratchGameFolder();
  std::vector<double> game, floor;
  for (auto _ : state) {
    floor.push_back(BareStartUpMs());
    std::string error;
    std::optional<double> ms = GameStartUpMs(data, error);
    if (!ms) {
      state.SkipWithError(error.c_str());
      break;
    }
    game.push_back(*ms);
    state.SetIterationTime(*ms / 1000);
  }
  if (!game.empty()) ReportAgainstFloor(state, "start-up to the first title frame", game, floor, kMostTimesTheFloor);
  fs::remove_all(data);
}
BENCHMARK(BM_StartUpToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRounds);

}  // namespace
}  // namespace quarrion::bench

BENCHMARK_MAIN();
