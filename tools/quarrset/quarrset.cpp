// SPDX-License-Identifier: GPL-3.0-or-later
#include "quarrset.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "common/atomic_file.h"
#include "common/scramble_codec.h"
#include "demo_check.h"
#include "route_search.h"
#include "number_option.h"
#include "search_plan.h"
#include "set_lines.h"
#include "set_source.h"
#include "set_table.h"
#include "simulation.h"
#include "game/world/cell_kinds.h"

namespace quarrion::quarrset {
namespace {

// Builds, plays, solves and tabulates level sets kept as text sources. RunQuarrset parses the
// options shared by the commands, then passes them to one command function, which reads the
// source, turns it into set file lines with SetFileLines and works on those lines in memory.
// Helpers that can fail report through Fail, whose return value doubles as the exit code. Results
// go to the out stream; errors and search progress go to err.
constexpr int kExitOk = 0;
constexpr int kExitNotFinished = 1;
constexpr int kExitUsage = 2;
// Seeds for replaying a demo when --seeds does not decide it; solve uses this count for its final
// check even if the search ran with another.
constexpr int kVerifySeeds = 10;

constexpr const char* kUsage =
    "usage: quarrset build SOURCE OUT.lvl [--plain]\n"
    "       quarrset play SOURCE --level N [--moves MOVES [--seed S]] [--seeds K]\n"
    "       quarrset solve SOURCE --level N [--write] [--beam W] [--seeds K] [--min-time T]\n"
    "       quarrset table SOURCE [--seeds K]";

struct Streams {
  std::ostream& out;
  std::ostream& err;
};

// Returns the usage exit code so that a caller can print and leave in one statement. File and
// source errors end with the same code.
int Fail(Streams io, const std::string& message) {
  io.err << "quarrset: " << message << "\n";
  return kExitUsage;
}

Expected<LineList> ReadSource(const std::string& path) {
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.error();
  return SplitLines(*bytes);
}

// A source that must hold the whole set of twenty levels.
Expected<SetSource> ReadWholeSet(const std::string& path) {
  Expected<LineList> source = ReadSource(path);
  if (!source) return source.error();
  return ParseSetSource(*source, path);
}

// Options of all commands together; a command ignores those it does not use. Level 0 means "not
// given", which is unambiguous because --level accepts nothing below 1. seedsGiven records whether
// search.seeds came from the user, since play and table otherwise replace it with kVerifySeeds.
struct Options {
  std::vector<std::string> files;
  int level = 0;
  bool write = false;
  bool plain = false;
  route::SearchOptions search;
  bool seedsGiven = false;
  std::optional<std::string> moves;
  int seed = 1;
};

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& options) {
  // Reads the argument after the option and moves i onto it, so the loop does not take it for a
  // file. The target changes only on success: "--level 0" parses as 0, lies below the low bound 1
  // and leaves the level as it was.
  auto number = [&](std::size_t& i, int low, int high, int& target) -> bool {
    if (i + 1 >= args.size()) return false;
    const auto n = quarrlvl::ParseNumberOption(args[++i], static_cast<std::uint64_t>(high));
    if (!n || static_cast<int>(*n) < low) return false;
    target = static_cast<int>(*n);
    return true;
  };
  // Starts at 1 because args[0] is the command name.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--level") {
      if (!number(i, 1, kLevelsPerSet, options.level)) return "--level needs a number 1 to 20";
    } else if (arg == "--beam") {
      if (!number(i, 1, 100000, options.search.beamWidth)) return "--beam needs a number";
    } else if (arg == "--seeds") {
      if (!number(i, 1, 100, options.search.seeds)) return "--seeds needs a number 1 to 100";
      options.seedsGiven = true;
    } else if (arg == "--min-time") {
      if (!number(i, 0, 250, options.search.minTimeLeft)) return "--min-time needs a number";
    } else if (arg == "--moves") {
      if (i + 1 >= args.size()) return "--moves needs moves";
      // Taken as it stands, even if it begins with '-'; the moves are parsed only when they are
      // played.
      options.moves = args[++i];
    } else if (arg == "--seed") {
      if (!number(i, 1, 1000000, options.seed)) return "--seed needs a number";
    } else if (arg == "--write") {
      options.write = true;
    } else if (arg == "--plain") {
      options.plain = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is too short to count as an option and falls through to the file names.
      return "unknown option '" + arg + "'";
    } else {
      options.files.push_back(arg);
    }
  }
  return std::nullopt;
}

int Build(const Options& options, Streams io) {
  if (options.files.size() != 2) return Fail(io, kUsage);
  const Expected<SetSource> set = ReadWholeSet(options.files[0]);
  if (!set) return Fail(io, set.error().message);
  const LineList lines = SetFileLines(*set);
  // --plain writes the lines as they are; without it they go through the encoder.
  const std::optional<Error> error = options.plain ? SaveLineList(options.files[1], lines)
                                                   : SaveEncoded(options.files[1], lines);
  if (error) return Fail(io, error->message);
  return kExitOk;
}

// Reads a source that may still be short of levels and picks the one asked for.
struct Loaded {
  // The source lines are kept beside the parsed set because solve --write replaces the demo in the
  // original text instead of writing the source anew from the parsed set.
  LineList source;
  SetSource set;
};

// An empty result means that loaded is filled; a value is the exit code to return at once.
std::optional<int> LoadForLevel(const Options& options, Streams io, Loaded& loaded) {
  if (options.files.size() != 1 || options.level == 0) return Fail(io, kUsage);
  Expected<LineList> source = ReadSource(options.files[0]);
  if (!source) return Fail(io, source.error().message);
  Expected<SetSource> set = ParseSetSource(*source, options.files[0], false);
  if (!set) return Fail(io, set.error().message);
  // Also guards the index level - 1 used by solve: with three levels in the source, --level 4
  // stops here.
  if (options.level > static_cast<int>(set->levels.size()))
    return Fail(io, options.files[0] + " has no level " + std::to_string(options.level));
  loaded = {std::move(*source), std::move(*set)};
  return std::nullopt;
}

// The letter a cell kind is drawn with in the source, so a designer sees where the moves led: the
// letter of the element it is a state of, "x" for an explosion.
char LetterOfKind(std::int32_t kind) {
  const world::KindFacts* facts = world::FindKind(kind);
  // Kinds without facts and transient ones have no letter of their own, so the element is looked
  // at only after this test.
  if (facts == nullptr || world::IsTransient(kind)) return '?';
  if (facts->element) return LetterOf(*facts->element);
  return facts->family == world::Family::Blast ? 'x' : '?';
}

// Plays the given moves (under --seed, default 1) and shows the cave and the counters where they end.
int PlayMoves(const LineList& setLines, const Options& options, Streams io) {
  quarrlvl::SimulationSetup setup;
  setup.level = options.level;
  setup.seed = static_cast<std::uint32_t>(options.seed);
  Expected<world::MoveScript> moves = world::MoveScript::Parse(*options.moves);
  if (!moves) return Fail(io, moves.error().message);
  setup.moves = *moves;
  // At least one step is asked for, so an empty move list gives max(1, 0) = 1.
  setup.steps = std::max<std::int64_t>(1, moves->length());
  quarrlvl::Simulation simulation(setLines, "set", setup);
  if (auto error = simulation.Load(nullptr)) return Fail(io, error->message);
  const quarrlvl::SimulationResult result = simulation.Run(nullptr);
  const world::World& w = simulation.world();
  for (int y = 0; y < kCaveHeight; ++y) {
    std::string row;
    for (int x = 0; x < kCaveWidth; ++x) row += LetterOfKind(w.cave().kind(x, y));
    io.out << row << "\n";
  }
  io.out << quarrlvl::OutcomeLine(result) << " hero " << w.state().HeroX << " " << w.state().HeroY
         << "\n";
  // Moves that run out without an outcome also count as success, so a partial route can be looked
  // at with exit code 0; other outcomes give 1.
  return result.outcome == world::Outcome::Finished || result.outcome == world::Outcome::None
             ? kExitOk
             : kExitNotFinished;
}

int Play(const Options& options, Streams io) {
  Loaded loaded;
  if (auto code = LoadForLevel(options, io, loaded)) return *code;
  // With --moves the level's own demo is not checked, and --seed rather than --seeds applies.
  if (options.moves) return PlayMoves(SetFileLines(loaded.set), options, io);
  const int seeds = options.seedsGiven ? options.search.seeds : kVerifySeeds;
  const DemoVerdict verdict = CheckDemo(SetFileLines(loaded.set), options.level, seeds);
  io.out << "level " << options.level << ": demo " << Describe(verdict) << "\n";
  return verdict.finished ? kExitOk : kExitNotFinished;
}

int Solve(Options options, Streams io) {
  Loaded loaded;
  if (auto code = LoadForLevel(options, io, loaded)) return *code;
  // A reference into loaded.set: the demo stored through it below is what SetFileLines writes for
  // the check.
  LevelSource& level = loaded.set.levels[static_cast<std::size_t>(options.level - 1)];
  const Expected<std::vector<PlanStage>> plan = ParsePlan(level.plan);
  if (!plan) return Fail(io, options.files[0] + ": level " + std::to_string(options.level) + ": " +
                                 plan.error().message);

  route::RouteSearch search({SetFileLines(loaded.set), "set", false, options.level}, options.search);
  if (auto error = search.Load()) return Fail(io, error->message);
  const Expected<std::vector<int>> codes = search.Solve(*plan, [&io](const route::Progress& p) {
    // Steps 0, 100, 200 and so on are reported, on err, which keeps the result on out free of
    // them.
    if (p.step % 100 == 0)
      io.err << "  step " << p.step << ": " << p.states << " states, best score " << p.bestScore << "\n";
  });
  if (!codes) {
    io.out << "level " << options.level << ": " << codes.error().message << "\n";
    return kExitNotFinished;
  }
  // The codes become moves text first, so the check replays the same text that --write would
  // store.
  level.demo = world::MovesOfCodes(*codes);
  // A route found under fewer seeds can still fail here; then the exit code is 1 and the source
  // stays untouched.
  const DemoVerdict verdict = CheckDemo(SetFileLines(loaded.set), options.level, kVerifySeeds);
  io.out << "level " << options.level << ": " << codes->size() << " steps: " << level.demo << "\n";
  io.out << "level " << options.level << ": demo " << Describe(verdict) << "\n";
  if (!verdict.finished) return kExitNotFinished;
  if (options.write) {
    std::string text;
    // Joined in memory and saved in one call, each line ending in a newline.
    for (const std::string& line : ReplaceDemo(loaded.source, level, level.demo)) text += line + "\n";
    if (auto error = SaveFileAtomically(options.files[0], text)) return Fail(io, error->message);
    io.out << "level " << options.level << ": demo written to " << options.files[0] << "\n";
  }
  return kExitOk;
}

// The difficulty curve of a whole set: every demo replayed under the seeds verify uses.
int Table(const Options& options, Streams io) {
  if (options.files.size() != 1) return Fail(io, kUsage);
  const Expected<SetSource> set = ReadWholeSet(options.files[0]);
  if (!set) return Fail(io, set.error().message);
  const int seeds = options.seedsGiven ? options.search.seeds : kVerifySeeds;
  const std::vector<LevelFigures> levels = MeasureSet(*set, seeds);
  io.out << options.files[0] << ": " << set->description << " (" << seeds << " seeds)\n";
  PrintSetTable(levels, io.out);
  // One unfinished demo gives exit code 1, but the table has been printed in full by then.
  const bool allFinish = std::all_of(levels.begin(), levels.end(),
                                     [](const LevelFigures& level) { return level.verdict.finished; });
  return allFinish ? kExitOk : kExitNotFinished;
}

}  // namespace

int RunQuarrset(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Streams io{out, err};
  if (args.empty()) return Fail(io, kUsage);
  Options options;
  // Options are checked before the command name, so a bad option is reported even when the command
  // is unknown too.
  if (auto problem = ParseOptions(args, options)) return Fail(io, *problem + "\n" + kUsage);
  if (args[0] == "build") return Build(options, io);
  if (args[0] == "play") return Play(options, io);
  if (args[0] == "solve") return Solve(options, io);
  if (args[0] == "table") return Table(options, io);
  return Fail(io, "unknown command '" + args[0] + "'\n" + kUsage);
}

}  // namespace quarrion::quarrset
