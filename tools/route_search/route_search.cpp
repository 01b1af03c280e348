// SPDX-License-Identifier: GPL-3.0-or-later
#include "route_search.h"

#include <algorithm>
#include <chrono>
#include <array>
#include <random>
#include <unordered_map>

#include "game/world/cell.h"
#include "game/world/input_code.h"
#include "game/world/move_script.h"
#include "game/world/recording_host.h"
#include "game/world/world.h"

namespace quarrion::route {
namespace {

using world::Cave;
using world::World;
using world::WorldState;

// Draws exactly as the game's generator does, but its engine can be saved and restored.
class CopyableRandom final : public world::CaveRandom {
 public:
  explicit CopyableRandom(std::uint32_t seed) : engine(seed) {}
  int Uniform(int low, int high) override {
    return std::uniform_int_distribution<int>(low, high)(engine);
  }
  std::mt19937 engine;
};

// Waiting, the four walks and the four grabs; the grab key alone does what waiting does.
constexpr std::array<int, 9> kInputs{127, 129, 131, 133, 135, 130, 132, 134, 136};
constexpr int kUnreachable = 300;
constexpr int kStoneCost = 8;

struct PathNode {
  std::shared_ptr<const PathNode> parent;
  int code;
};

// Every seed's world at one moment of the search.
struct Snapshot {
  std::vector<Cave> caves;
  std::vector<WorldState> states;
  std::vector<std::mt19937> engines;
  std::shared_ptr<const PathNode> path;
};

enum class StepResult { Alive, Lost };

std::vector<int> Codes(const std::shared_ptr<const PathNode>& path) {
  std::vector<int> codes;
  for (const PathNode* node = path.get(); node; node = node->parent.get()) codes.push_back(node->code);
  std::reverse(codes.begin(), codes.end());
  return codes;
}

bool InExit(const WorldState& s) { return s.HeroAlive == 0 && s.EndCounter == 20; }

bool HeroCanEnter(std::int32_t kind) {
  return kind == world::Hole || kind == world::Sand || kind == world::Diamond ||
         kind == world::Exit || kind == world::Hero;
}

}  // namespace

struct RouteSearch::Impl {
  struct Seeded {
    explicit Seeded(std::uint32_t seed)
        : random(new CopyableRandom(seed)), world(host, std::unique_ptr<world::CaveRandom>(random)) {}
    world::RecordingHost host;
    CopyableRandom* random;  // owned by world
    World world;
  };

  Impl(LevelToSearch level, const SearchOptions& options)
      : level(std::move(level)), options(options) {
    for (int seed = 1; seed <= std::max(1, options.seeds); ++seed)
      worlds.push_back(std::make_unique<Seeded>(static_cast<std::uint32_t>(seed)));
  }

  std::optional<Error> Load() {
    for (auto& seeded : worlds) {
      seeded->host.SetRecording(false);
      seeded->host.SetTestRun(level.singleLevel);
      World& w = seeded->world;
      w.SetLevelLines(level.lines, level.source);
      w.SetStopAtOutcome(true);
      w.state().Lives = 3;
      if (level.singleLevel) {
        if (auto error = w.LoadTestLevel()) return error;
      } else {
        w.state().LevelNumber = level.level;
        if (auto error = w.LoadLevel(level.level)) return error;
      }
    }
    return std::nullopt;
  }

  Snapshot Take(std::shared_ptr<const PathNode> path) const {
    Snapshot snap;
    for (const auto& seeded : worlds) {
      snap.caves.push_back(seeded->world.cave());
      snap.states.push_back(seeded->world.state());
      snap.engines.push_back(seeded->random->engine);
    }
    snap.path = std::move(path);
    return snap;
  }

  void Restore(const Snapshot& snap) {
    for (std::size_t i = 0; i < worlds.size(); ++i) {
      worlds[i]->world.cave() = snap.caves[i];
      worlds[i]->world.state() = snap.states[i];
      worlds[i]->random->engine = snap.engines[i];
    }
  }

  // One world step of every seed's world, with the frames around it as quarrlvl simulate runs
  // them. A life lost, or entering the exit with too little time, ends the line of search.
  StepResult Step(int code) {
    const world::KeyStates keys = world::HeldKeysOfCode(code);
    for (auto& seeded : worlds) {
      World& w = seeded->world;
      const bool wasPlaying = w.state().HeroAlive == 1;
      w.ReadInput(keys);
      const world::Outcome outcome = w.WorldUpdate();
      if (outcome == world::Outcome::Died || outcome == world::Outcome::Timeout) return StepResult::Lost;
      const WorldState& s = w.state();
      if (wasPlaying && s.HeroAlive == 0 && !InExit(s)) return StepResult::Lost;
      if (wasPlaying && InExit(s) && s.TimeLeft < options.minTimeLeft) return StepResult::Lost;
      if (s.HeroAlive == 1 && s.TimeLeft < options.minTimeLeft) return StepResult::Lost;
      for (int frame = 0; frame < 8; ++frame) {
        w.ExitTimeBonus();
        w.ExtraLifeCheck();
      }
    }
    return StepResult::Alive;
  }

  bool Reached(const Stage& stage, const WorldState& s) const {
    switch (stage.kind) {
      case Stage::Goto:
        return s.HeroAlive == 1 && s.HeroX == stage.x && s.HeroY == stage.y;
      case Stage::Collect:
        return s.Collected >= stage.count;
      case Stage::Exit:
        return InExit(s);
      case Stage::Moves:
        break;
    }
    return true;
  }

  // scarce: the cave holds fewer diamonds than are still needed. Then the sand beneath a stone is
  // a goal too: a stone set falling is how diamonds are made (on a creature, through a magic wall).
  bool IsTarget(const Stage& stage, const World& w, int x, int y, bool scarce) const {
    const WorldState& s = w.state();
    const std::int32_t kind = w.cave().kind(x, y);
    switch (stage.kind) {
      case Stage::Goto:
        return x == stage.x && y == stage.y;
      case Stage::Collect:
        return kind == world::Diamond;
      case Stage::Exit:
        if (s.Collected >= s.Required) return kind == world::Exit;
        return kind == world::Diamond ||
               (scarce && kind == world::Sand && w.cave().kind(x, y - 1) == world::Stone);
      case Stage::Moves:
        break;
    }
    return false;
  }

  // Walking distance from the hero to the nearest target, a stone on the way counting as a few
  // steps (it may be pushed or dug free); behind anything else the straight distance plus a
  // penalty, so the search still leans that way.
  int Distance(const Stage& stage, const World& w, bool scarce) const {
    const WorldState& s = w.state();
    std::array<int, kCellCount> best;
    best.fill(1 << 20);
    // Dial's buckets: the step costs are small, so a ring of queues replaces a heap.
    for (auto& bucket : buckets) bucket.clear();
    const int start = s.HeroX * kCaveHeight + s.HeroY;
    best[static_cast<std::size_t>(start)] = 0;
    buckets[0].push_back(start);
    int pending = 1;
    constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int d = 0; pending > 0; ++d) {
      auto& bucket = buckets[static_cast<std::size_t>(d % kBuckets)];
      for (std::size_t i = 0; i < bucket.size(); ++i) {
        const int at = bucket[i];
        --pending;
        if (best[static_cast<std::size_t>(at)] != d) continue;
        const int x = at / kCaveHeight;
        const int y = at % kCaveHeight;
        if (IsTarget(stage, w, x, y, scarce)) return d;
        for (const auto& step : kSteps) {
          const int nx = x + step[0];
          const int ny = y + step[1];
          if (!Cave::Interior(nx, ny)) continue;
          const std::int32_t kind = w.cave().kind(nx, ny);
          int cost = 1;
          if (kind == world::Stone) {
            cost = kStoneCost;
          } else if (!HeroCanEnter(kind) && !IsTarget(stage, w, nx, ny, scarce)) {
            continue;
          }
          const int next = nx * kCaveHeight + ny;
          if (d + cost >= best[static_cast<std::size_t>(next)]) continue;
          best[static_cast<std::size_t>(next)] = d + cost;
          buckets[static_cast<std::size_t>((d + cost) % kBuckets)].push_back(next);
          ++pending;
        }
      }
      bucket.clear();
    }
    int nearest = kUnreachable;
    for (int x = 1; x < kCaveWidth - 1; ++x) {
      for (int y = 1; y < kCaveHeight - 1; ++y) {
        if (IsTarget(stage, w, x, y, scarce))
          nearest = std::min(nearest, std::abs(x - s.HeroX) + std::abs(y - s.HeroY));
      }
    }
    return kUnreachable + nearest;
  }

  // Higher is better: progress toward the stage's goal, then closeness; the worst seed counts.
  int Score(const Stage& stage) const {
    int worst = 1 << 30;
    for (const auto& seeded : worlds) {
      const World& w = seeded->world;
      const WorldState& s = w.state();
      if (Reached(stage, s)) continue;
      int progress = 0;
      bool scarce = false;
      if (stage.kind == Stage::Collect) progress = s.Collected * 1000;
      if (stage.kind == Stage::Exit) {
        progress = std::min(s.Collected, s.Required) * 1000;
        // Where the cave holds fewer diamonds than are still needed, making one is progress too.
        if (options.diamondWorth > 0 && s.Collected < s.Required) {
          const int lying = DiamondsInCave(w);
          scarce = lying < s.Required - s.Collected;
          progress += options.diamondWorth * std::min(lying, s.Required - s.Collected);
        }
      }
      worst = std::min(worst, progress - Distance(stage, w, scarce));
    }
    return worst;
  }

  // Diamonds lying in the cave or on their way to becoming one.
  static int DiamondsInCave(const World& w) {
    int count = 0;
    for (int x = 1; x < kCaveWidth - 1; ++x) {
      for (int y = 1; y < kCaveHeight - 1; ++y) {
        const std::int32_t kind = w.cave().kind(x, y);
        count += kind == world::Diamond || kind == world::DiamondFalling || kind == world::DiamondMoved ||
                 kind == world::BlastDiamond || kind == world::MagicWallStone;
      }
    }
    return count;
  }

  bool AllReached(const Stage& stage) const {
    for (const auto& seeded : worlds) {
      if (!Reached(stage, seeded->world.state())) return false;
    }
    return true;
  }

  // Every kind code fits in a byte: eight cells go into each word that is mixed in.
  std::uint64_t Hash() const {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t value) {
      hash = (hash ^ value) * 1099511628211ull;
      hash ^= hash >> 29;
    };
    for (const auto& seeded : worlds) {
      const World& w = seeded->world;
      std::uint64_t word = 0;
      int packed = 0;
      for (int x = 1; x < kCaveWidth - 1; ++x) {
        for (int y = 1; y < kCaveHeight - 1; ++y) {
          word = (word << 8) | static_cast<std::uint8_t>(w.cave().kind(x, y));
          if (++packed == 8) {
            mix(word);
            word = 0;
            packed = 0;
          }
        }
      }
      mix(word);
      mix(static_cast<std::uint64_t>(w.state().Collected));
      mix(static_cast<std::uint64_t>(w.state().HeroAlive));
    }
    return hash;
  }


  struct Candidate {
    std::size_t parent;
    int code;
    int score;
    std::uint64_t hash;
  };

  // Searches from the current worlds until the stage is reached in every seed's world.
  Expected<std::shared_ptr<const PathNode>> SearchStage(const Stage& stage,
                                                        std::shared_ptr<const PathNode> path,
                                                        int startDepth, const ProgressSink& progress) {
    if (AllReached(stage)) return path;
    std::vector<Snapshot> beam;
    beam.push_back(Take(std::move(path)));
    std::shared_ptr<const PathNode> bestPath;
    int bestScore = -(1 << 30);
    int bestDepth = 0;
    for (int depth = 1;; ++depth) {
      if (options.deadline && std::chrono::steady_clock::now() >= *options.deadline) {
        timedOut = true;
        return Error{"the time ran out after " + std::to_string(depth - 1) + " steps of this stage"};
      }
      std::vector<Candidate> candidates;
      std::unordered_map<std::uint64_t, std::size_t> byHash;
      for (std::size_t p = 0; p < beam.size(); ++p) {
        for (const int code : kInputs) {
          Restore(beam[p]);
          if (Step(code) == StepResult::Lost) continue;
          if (AllReached(stage)) {
            return std::make_shared<const PathNode>(PathNode{beam[p].path, code});
          }
          // An equal cave scores the same: only the first way to it is scored and kept.
          const std::uint64_t hash = Hash();
          if (byHash.try_emplace(hash, candidates.size()).second)
            candidates.push_back(Candidate{p, code, Score(stage), hash});
        }
      }
      if (candidates.empty() || depth - bestDepth > options.patience) {
        return Error{"no way found after " + std::to_string(depth) +
                     " steps of this stage; the best line of search went " +
                     world::MovesOfCodes(Codes(bestPath))};
      }
      const std::size_t keep = std::min(candidates.size(), static_cast<std::size_t>(options.beamWidth));
      const auto better = [](const Candidate& a, const Candidate& b) { return a.score > b.score; };
      std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(keep),
                        candidates.end(), better);
      // A share of the beam goes to states drawn from the rest, so that a way the distance does
      // not see (a stone to drop, a wall to blast) is still tried for a while.
      const std::size_t drawn = std::min(candidates.size() - keep,
                                         static_cast<std::size_t>(static_cast<double>(keep) * options.drawnShare));
      for (std::size_t i = keep - drawn; i < keep && drawn > 0; ++i) {
        std::uniform_int_distribution<std::size_t> pick(keep, candidates.size() - 1);
        std::swap(candidates[i], candidates[pick(drawRandom)]);
      }
      if (candidates[0].score > bestScore) {
        bestScore = candidates[0].score;
        bestDepth = depth;
        bestPath = std::make_shared<const PathNode>(
            PathNode{beam[candidates[0].parent].path, candidates[0].code});
      }
      std::vector<Snapshot> next;
      next.reserve(keep);
      for (std::size_t i = 0; i < keep; ++i) {
        const Candidate& c = candidates[i];
        Restore(beam[c.parent]);
        Step(c.code);
        next.push_back(Take(std::make_shared<const PathNode>(PathNode{beam[c.parent].path, c.code})));
      }
      beam = std::move(next);
      if (progress) progress(Report(stage, beam.front(), startDepth + depth, candidates.size(), candidates[0].score));
    }
  }

  // The beam is kept best first.
  Progress Report(const Stage& stage, const Snapshot& best, int step, std::size_t states, int score) {
    Restore(best);
    Progress report;
    report.step = step;
    report.states = states;
    report.bestScore = score;
    report.collected = 1 << 30;
    for (const auto& seeded : worlds) {
      const WorldState& s = seeded->world.state();
      report.collected = std::min(report.collected, static_cast<int>(s.Collected));
      report.required = s.Required;
      const int distance = Distance(stage, seeded->world, false);
      report.distance = distance >= kUnreachable ? -1 : std::max(report.distance, distance);
    }
    return report;
  }

  Expected<std::vector<int>> Solve(const std::vector<Stage>& plan, const ProgressSink& progress) {
    timedOut = false;
    Restore(start);
    std::shared_ptr<const PathNode> path;
    int depth = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      const Stage& stage = plan[i];
      if (stage.kind == Stage::Moves) {
        for (const int code : stage.codes) {
          if (Step(code) == StepResult::Lost)
            return Error{"stage " + std::to_string(i + 1) + ": the given moves lose a life"};
          path = std::make_shared<const PathNode>(PathNode{path, code});
          ++depth;
        }
        continue;
      }
      Expected<std::shared_ptr<const PathNode>> found = SearchStage(stage, path, depth, progress);
      if (!found) return Error{"stage " + std::to_string(i + 1) + ": " + found.error().message};
      // The search leaves the worlds at the end of the path it found.
      path = *found;
      depth = static_cast<int>(Codes(path).size());
    }
    return Codes(path);
  }

  LevelToSearch level;
  SearchOptions options;
  bool timedOut = false;
  std::mt19937 drawRandom{1};  // a fixed seed: the same search finds the same route
  std::vector<std::unique_ptr<Seeded>> worlds;
  Snapshot start;
  static constexpr int kBuckets = kStoneCost + 1;
  mutable std::array<std::vector<int>, kBuckets> buckets;  // reused by every Distance call
};

RouteSearch::RouteSearch(LevelToSearch level, const SearchOptions& options)
    : impl_(std::make_unique<Impl>(std::move(level), options)) {}

RouteSearch::~RouteSearch() = default;

std::optional<Error> RouteSearch::Load() {
  if (auto error = impl_->Load()) return error;
  impl_->start = impl_->Take(nullptr);
  return std::nullopt;
}

Expected<std::vector<int>> RouteSearch::Solve(const std::vector<Stage>& plan,
                                              const ProgressSink& progress) {
  return impl_->Solve(plan, progress);
}

bool RouteSearch::timedOut() const { return impl_->timedOut; }

}  // namespace quarrion::route
