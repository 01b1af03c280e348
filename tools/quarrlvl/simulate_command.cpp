// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>
#include <ostream>

#include "command.h"
#include "common/level_record.h"
#include "common/scramble_codec.h"
#include "number_option.h"
#include "simulation.h"

namespace quarrion::quarrlvl {
namespace {

// Turns the command line into a SimulationSetup, loads the level file and runs one simulation on
// it. Options are parsed completely before any file is touched, then the move script, then the
// file, and the first failure ends the command with its message. The setup is filled before the
// Simulation is built from it, and Load must succeed before Run.
constexpr const char* kUsage =
    "usage: quarrlvl simulate FILE [--level N] [--inputs MOVES | --demo] [--steps N] [--seed S] "
    "[--lives N] [--dump]";

struct SimulateOptions {
  std::string file;
  std::optional<int> level;
  std::optional<std::string> inputs;
  bool demo = false;
  bool dump = false;
  std::int64_t steps = 100000;
  std::optional<std::uint32_t> seed;
  int lives = 3;
};

// Reads the options; the error is the reason, for the usage line.
Expected<SimulateOptions> ParseOptions(const Arguments& args) {
  SimulateOptions options;
  bool haveFile = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the argument after the option and advances i, so the loop does not see it again as an
    // option or FILE.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    // A missing, non-decimal or out-of-range value all give nullopt, so each option needs just one
    // message. For example, "--level 0" parses but falls below min 1.
    auto number = [&](std::uint64_t min, std::uint64_t max) -> std::optional<std::uint64_t> {
      const std::optional<std::string> text = value();
      if (!text) return std::nullopt;
      const auto parsed = ParseNumberOption(*text, max);
      if (!parsed || *parsed < min) return std::nullopt;
      return parsed;
    };
    if (arg == "--demo") {
      options.demo = true;
    } else if (arg == "--dump") {
      options.dump = true;
    } else if (arg == "--inputs") {
      options.inputs = value();
      if (!options.inputs) return Error{"--inputs needs MOVES"};
    } else if (arg == "--level") {
      const auto n = number(1, kLevelsPerSet);
      if (!n) return Error{"--level needs a number from 1 to 20"};
      options.level = static_cast<int>(*n);
    } else if (arg == "--steps") {
      const auto n = number(0, std::numeric_limits<std::int64_t>::max() / 2);
      if (!n) return Error{"--steps needs a number of 0 or more"};
      options.steps = static_cast<std::int64_t>(*n);
    } else if (arg == "--seed") {
      const auto n = number(0, std::numeric_limits<std::uint32_t>::max());
      if (!n) return Error{"--seed needs a number from 0 to 4294967295"};
      options.seed = static_cast<std::uint32_t>(*n);
    } else if (arg == "--lives") {
      const auto n = number(1, kMaxLives);
      if (!n) return Error{"--lives needs a number from 1 to " + std::to_string(kMaxLives)};
      options.lives = static_cast<int>(*n);
    } else if (auto refused = TakeFileArgument(arg, options.file, haveFile)) {
      return *refused;
    }
  }
  if (!haveFile) return Error{"FILE is missing"};
  // Checked after the loop, so the order in which the two options were given does not matter.
  if (options.demo && options.inputs) return Error{"--inputs and --demo exclude each other"};
  return options;
}

}  // namespace

// Plays one level headless and prints the outcome line, with --dump the state after the load
// and after every world step before it.
int RunSimulate(const Arguments& args, Streams io) {
  Expected<SimulateOptions> options = ParseOptions(args);
  if (!options) return Fail(io, options.error().message + "\n" + kUsage);

  SimulationSetup setup;
  if (options->inputs) {
    // Parsed before the file is loaded, so a bad script is reported even when FILE cannot be read.
    Expected<world::MoveScript> moves = world::MoveScript::Parse(*options->inputs);
    if (!moves) return Fail(io, "--inputs: " + moves.error().message);
    setup.moves = std::move(*moves);
  }
  Expected<LineList> lines = LoadDecoded(options->file);
  if (!lines) return Fail(io, lines.error().message);

  // Exactly one block means a single level. This is read here because lines is moved into the
  // simulation below.
  setup.singleLevel = lines->size() == static_cast<std::size_t>(kLevelBlockLines);
  // Even "--level 1" is refused here, which is why the option stays optional until this point.
  if (setup.singleLevel && options->level) {
    return Fail(io, options->file + ": a single level has no --level");
  }
  setup.level = options->level.value_or(1);
  setup.demo = options->demo;
  setup.steps = options->steps;
  // An explicit "--seed 0" is kept, since only an absent option falls back to ClockSeed.
  setup.seed = options->seed.value_or(world::ClockSeed());
  setup.lives = options->lives;

  Simulation simulation(std::move(*lines), options->file, setup);
  // Null means no dump; the same stream goes to Load for the first state and to Run for the later
  // ones.
  std::ostream* dump = options->dump ? &io.out : nullptr;
  if (auto error = simulation.Load(dump)) return Fail(io, error->message);
  const SimulationResult result = simulation.Run(dump);
  io.out << OutcomeLine(result) << '\n';
  // The outcome does not affect the exit code: a run that ends without finishing the level still
  // returns kExitOk.
  return kExitOk;
}

}  // namespace quarrion::quarrlvl
