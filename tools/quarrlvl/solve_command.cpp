// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "command.h"
#include "common/elements.h"
#include "common/level_record.h"
#include "common/scramble_codec.h"
#include "number_option.h"
#include "route_search.h"
#include "simulation.h"

namespace quarrion::quarrlvl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kUsage = "usage: quarrlvl solve FILE [--level N] [--seconds S] [--seeds K]";
constexpr double kProgressEverySeconds = 0.25;

// The searches tried one after another while time is left, each until its share of the time has
// passed (or it gives up sooner). The first two count diamonds still to be made (stones set
// falling onto creatures and magic walls) and keep a share of their beam, half and then less, for
// states the walking distance does not favour; the third is the plain walk from diamond to
// diamond; wider beams see further round a trap.
struct Attempt {
  int beamWidth;
  int diamondWorth;
  double drawnShare;
  double shareOfTime;  // the attempt ends when this share of the seconds has passed
};
constexpr Attempt kAttempts[] = {
    {300, 300, 0.5, 0.45},
    {300, 300, 0.3, 0.6},
    {300, 0, 0, 1},
    {1200, 300, 0.3, 1},
    {1200, 0, 0, 1},
};

struct SolveOptions {
  std::string file;
  std::optional<int> level;
  int seconds = 20;
  int seeds = 5;
};

Expected<SolveOptions> ParseOptions(const Arguments& args) {
  SolveOptions options;
  bool haveFile = false;
  auto number = [&](std::size_t& i, std::uint64_t low, std::uint64_t high) -> std::optional<int> {
    if (i + 1 >= args.size()) return std::nullopt;
    const auto n = ParseNumberOption(args[++i], high);
    if (!n || *n < low) return std::nullopt;
    return static_cast<int>(*n);
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--level") {
      options.level = number(i, 1, kLevelsPerSet);
      if (!options.level) return Error{"--level needs a number from 1 to 20"};
    } else if (arg == "--seconds") {
      const auto n = number(i, 1, 86400);
      if (!n) return Error{"--seconds needs a number of 1 or more"};
      options.seconds = *n;
    } else if (arg == "--seeds") {
      const auto n = number(i, 1, 1000);
      if (!n) return Error{"--seeds needs a number 1 to 1000"};
      options.seeds = *n;
    } else if (auto refused = TakeFileArgument(arg, options.file, haveFile)) {
      return *refused;
    }
  }
  if (!haveFile) return Error{"FILE is missing"};
  return options;
}

// How the found route plays under every seed, as `simulate --inputs` plays it.
struct Proof {
  bool finished = true;
  int leastTimeLeft = 1 << 30;
};

Proof Prove(const route::LevelToSearch& level, const std::vector<int>& codes, int seeds) {
  SimulationSetup setup;
  setup.singleLevel = level.singleLevel;
  setup.level = level.level;
  setup.moves = *world::MoveScript::Parse(world::MovesOfCodes(codes));
  const SeedsVerdict verdict = RunUnderSeeds(level.lines, level.source, setup, seeds);
  Proof proof;
  proof.finished = verdict.finished && verdict.least && verdict.least->exitTime.has_value();
  if (proof.finished) proof.leastTimeLeft = *verdict.least->exitTime;
  return proof;
}

// Chance enters the rules only through lava: without it one world stands for every seed, and the
// proof under all seeds confirms it.
bool HasLava(const route::LevelToSearch& level) {
  const std::size_t first = level.singleLevel ? 0 : static_cast<std::size_t>(level.level - 1) * kLevelBlockLines;
  for (std::size_t row = 2; row < kLevelBlockLines && first + row < level.lines.size(); ++row) {
    if (level.lines[first + row].find(LetterOf(Element::Lava)) != std::string::npos) return true;
  }
  return false;
}

class ProgressLines {
 public:
  ProgressLines(std::ostream& out, Clock::time_point start) : out_(out), start_(start) {}

  void Report(const route::Progress& p, int beam) {
    const double seconds = Seconds();
    if (seconds < next_) return;
    next_ = seconds + kProgressEverySeconds;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.1f", seconds);
    out_ << "searching: step " << p.step << ", beam " << beam << ", " << p.states
         << " states, diamonds " << p.collected << "/" << p.required << ", "
         << (p.distance < 0 ? "no way seen" : "distance " + std::to_string(p.distance)) << ", "
         << elapsed << " s" << std::endl;
  }
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  std::ostream& out_;
  Clock::time_point start_;
  double next_ = 0;
};

}  // namespace

// Searches for a route that finishes the level under every seed, with no guide but the
// diamonds and the exit; the last line gives the route or says that none was found in time.
int RunSolve(const Arguments& args, Streams io) {
  const Clock::time_point start = Clock::now();
  Expected<SolveOptions> options = ParseOptions(args);
  if (!options) return Fail(io, options.error().message + "\n" + kUsage);
  Expected<LineList> lines = LoadDecoded(options->file);
  if (!lines) return Fail(io, lines.error().message);

  route::LevelToSearch level{std::move(*lines), options->file, false, options->level.value_or(1)};
  level.singleLevel = level.lines.size() == static_cast<std::size_t>(kLevelBlockLines);
  if (level.singleLevel && options->level) return Fail(io, options->file + ": a single level has no --level");

  const Clock::time_point deadline = start + std::chrono::seconds(options->seconds);
  route::SearchOptions search;
  search.minTimeLeft = 1;
  search.seeds = HasLava(level) ? options->seeds : 1;
  ProgressLines progress(io.out, start);
  for (std::size_t attempt = 0; Clock::now() < deadline; ++attempt) {
    const Attempt& a = kAttempts[attempt % std::size(kAttempts)];
    search.beamWidth = a.beamWidth;
    search.diamondWorth = a.diamondWorth;
    search.drawnShare = a.drawnShare;
    search.deadline = std::min(deadline, start + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(a.shareOfTime * options->seconds)));
    if (Clock::now() >= *search.deadline) continue;
    route::RouteSearch searcher(level, search);
    if (auto error = searcher.Load()) return Fail(io, error->message);
    const int beam = search.beamWidth;
    const Expected<std::vector<int>> codes =
        searcher.Solve({route::Stage{}}, [&](const route::Progress& p) { progress.Report(p, beam); });
    if (!codes) continue;
    const Proof proof = Prove(level, *codes, options->seeds);
    if (proof.finished) {
      io.out << "solution: steps " << codes->size() << ", time " << proof.leastTimeLeft << ", moves "
             << world::MovesOfCodes(*codes) << std::endl;
      return kExitOk;
    }
    // A route that one world found but another seed's lava spoils: search them all together.
    search.seeds = options->seeds;
  }
  io.out << "no solution found in " << std::lround(progress.Seconds()) << " s" << std::endl;
  return kExitCheckFailed;
}

}  // namespace quarrion::quarrlvl
