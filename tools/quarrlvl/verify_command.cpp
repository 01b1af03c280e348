// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>

#include "command.h"
#include "common/level_record.h"
#include "common/scramble_codec.h"
#include "number_option.h"
#include "simulation.h"

namespace quarrion::quarrlvl {
namespace {

constexpr const char* kUsage = "usage: quarrlvl verify FILE [--seeds N]";

struct LevelVerdict {
  bool finished = false;
  std::string line;
};

// Every seed must finish the level with its demo; the line reports the seed that left the least
// time, or the first seed that did not finish.
LevelVerdict VerifyLevel(const LineList& lines, const std::string& file, int level, int seeds) {
  const std::string prefix = "level " + std::to_string(level) + ": ";
  if (lines.size() < static_cast<std::size_t>(kLevelSetLines + level))
    return {false, prefix + "no demo"};
  SimulationSetup setup;
  setup.level = level;
  setup.demo = true;
  const SeedsVerdict verdict = RunUnderSeeds(lines, file, setup, seeds);
  if (verdict.loadError) return {false, prefix + verdict.loadError->message};
  if (!verdict.finished) {
    return {false, prefix + OutcomeName(verdict.failure.outcome) + " step " +
                       std::to_string(verdict.failure.step)};
  }
  const SimulationResult& result = *verdict.least;
  return {true, prefix + "finished step " + std::to_string(result.step) + " score " +
                    std::to_string(result.score) + " time " + std::to_string(result.exitTime.value_or(0))};
}

}  // namespace

// Replays each level's demo line under several seeds: exit 0 only when every level has a demo
// that finishes it every time.
int RunVerify(const Arguments& args, Streams io) {
  std::optional<std::string> file;
  int seeds = 5;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--seeds") {
      const auto n = i + 1 < args.size() ? ParseNumberOption(args[++i], 1'000'000) : std::nullopt;
      if (!n || *n < 1)
        return Fail(io, std::string("--seeds needs a number of 1 or more\n") + kUsage);
      seeds = static_cast<int>(*n);
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return Fail(io, "unknown option '" + args[i] + "'\n" + kUsage);
    } else if (file) {
      return Fail(io, std::string("one FILE only\n") + kUsage);
    } else {
      file = args[i];
    }
  }
  if (!file) return Fail(io, std::string("FILE is missing\n") + kUsage);

  Expected<LineList> lines = LoadDecoded(*file);
  if (!lines) return Fail(io, lines.error().message);
  if (lines->size() < static_cast<std::size_t>(kLevelSetLines)) {
    return Fail(io, *file + ": not a level set (" + std::to_string(lines->size()) +
                        " lines, 440 or more expected)");
  }
  // A level that cannot be loaded makes the file unreadable, before anything is printed.
  for (int level = 1; level <= kLevelsPerSet; ++level) {
    SimulationSetup setup;
    setup.level = level;
    Simulation probe(*lines, *file, setup);
    if (auto error = probe.Load(nullptr)) return Fail(io, error->message);
  }

  bool allFinished = true;
  for (int level = 1; level <= kLevelsPerSet; ++level) {
    const LevelVerdict verdict = VerifyLevel(*lines, *file, level, seeds);
    io.out << verdict.line << '\n';
    allFinished = allFinished && verdict.finished;
  }
  return allFinished ? kExitOk : kExitCheckFailed;
}

}  // namespace quarrion::quarrlvl
