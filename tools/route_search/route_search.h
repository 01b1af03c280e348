// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/line_list.h"

namespace quarrion::route {

// One stage of the way a route is looked for. A route with no guide is the single Exit stage.
struct Stage {
  enum Kind {
    Moves,    // play these input codes as they are
    Goto,     // search until the hero stands on (x, y)
    Collect,  // search until `count` diamonds are collected
    Exit,     // search until the required diamonds are collected and the hero is in the exit
  };
  Kind kind = Exit;
  std::vector<int> codes;
  int x = 0;
  int y = 0;
  int count = 0;
};

// The level to search, loaded as quarrlvl simulate loads it: the 22 lines of a single level as a
// test run loads them, or level `level` of a set as a game does.
struct LevelToSearch {
  LineList lines;
  std::string source;  // names the file in load errors
  bool singleLevel = false;
  int level = 1;
};

struct SearchOptions {
  int beamWidth = 300;
  // The route is searched under seeds 1..seeds at once, every seed's world stepping with the same
  // input; the random generator only matters in levels with lava.
  int seeds = 1;
  int minTimeLeft = 5;  // time units left when the hero enters the exit
  // What a diamond lying in the cave is worth beside one collected (1000), while the cave holds
  // fewer than are still needed.
  int diamondWorth = 0;
  // The share of the beam drawn at random from the states that did not make it.
  double drawnShare = 0;
  // A stage that has not improved its best state for this many steps gives up.
  int patience = 400;
  // No search step starts after this moment.
  std::optional<std::chrono::steady_clock::time_point> deadline;
};

// How a search stands, reported after every step of it.
struct Progress {
  int step = 0;             // world steps of the route so far
  std::size_t states = 0;   // distinct states reached in this step
  int collected = 0;        // of the best state, in the worst seed's world
  int required = 0;
  int distance = 0;         // walking distance of the best state to its next goal; -1: no way seen
  int bestScore = 0;
};
using ProgressSink = std::function<void(const Progress&)>;

// Looks for the input codes of a route through one level with a beam search over world states:
// every world step, each kept state is tried with every input, states that lose a life are
// dropped, equal caves are merged, and the best `beamWidth` by the stage's goal distance go on.
class RouteSearch {
 public:
  RouteSearch(LevelToSearch level, const SearchOptions& options);
  ~RouteSearch();

  std::optional<Error> Load();
  // The codes of the whole plan, or why no route was found (the deadline passing among them).
  Expected<std::vector<int>> Solve(const std::vector<Stage>& plan, const ProgressSink& progress);
  // True when the last Solve stopped because its deadline passed.
  bool timedOut() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quarrion::route
