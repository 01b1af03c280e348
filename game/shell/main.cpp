// SPDX-License-Identifier: GPL-3.0-or-later
// Quarrgame: the game program. It opens the window on SDL and hands it to the game's main window
// object, whose events do everything else.
#include <iostream>
#include <string>
#include <vector>

#include "game/shell/command_line.h"
#include "game/shell/data_paths.h"
#include "game/shell/game_window.h"
#include "game/shell/platform/sdl/sdl_platform.h"
#include "game/shell/settings_file.h"
#include "game/world/random_source.h"

int main(int argc, char** argv) {
  using namespace quarrion;
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const shell::CommandLine command = shell::ParseCommandLine(arguments);
  switch (command.action) {
    case shell::CommandLine::Action::kHelp:
      std::cout << shell::UsageText();
      return 0;
    case shell::CommandLine::Action::kVersion:
      std::cout << shell::VersionText();
      return 0;
    case shell::CommandLine::Action::kError:
      std::cerr << "Quarrgame: " << command.error << '\n' << shell::UsageText();
      return 2;
    case shell::CommandLine::Action::kPlay:
      break;
  }

  platform::SdlOptions options;
  options.gameDir = platform::GameDirectory();
  shell::DataPaths paths = shell::DataPaths::ForGameDir(options.gameDir);
  // The window opens at its scale; start-up reads the settings again in its own order.
  options.scale =
      shell::ReadSettings(shell::LoadSettingsLines(paths.ReadPath(shell::kSettingsFileName)))
          .WindowScale();
  std::string error;
  std::unique_ptr<platform::SdlPlatform> sdl = platform::SdlPlatform::Create(options, error);
  if (!sdl) {
    platform::ShowStartupError("Quarrion", "The game cannot start:\n" + error);
    return shell::GameWindow::kStartFailed;
  }
  // A replay draws as seed 1 of quarrlvl's search and simulate, so the route plays as it did there.
  const std::uint32_t seed = command.replay ? 1 : world::ClockSeed();
  shell::GameWindow window(sdl->platform(), std::move(paths), std::make_unique<world::Mt19937Random>(seed),
                           command.testLevel, command.replay);
  return window.Run();
}
