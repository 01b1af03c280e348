// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarrion {

// "Find a solution" runs the level tool beside the editor, `quarrlvl solve`, as a process of its
// own; these read what it prints.
inline constexpr const char* kLevelToolName = "quarrlvl";
inline constexpr int kSolveSeconds = 20;

struct SolveOutcome {
  bool found = false;
  int steps = 0;     // world steps until the hero is in the exit
  int timeLeft = 0;  // time units left then, the least over the seeds
  std::string moves; // the route, in the move notation the game's --replay reads
  int seconds = 0;   // of a search that found nothing
};

// The last line of `quarrlvl solve`: "solution: steps S, time T, moves MOVES" or
// "no solution found in S s"; nothing for any other line.
std::optional<SolveOutcome> ReadSolveOutcome(std::string_view line);

// True for the progress lines the search prints while it runs ("searching: ...").
bool IsSearchProgress(std::string_view line);

// The seconds a progress line says the search has run, from its closing "N.N s".
std::optional<double> SearchSeconds(std::string_view line);

// What the editor tells the designer: "Solvable: the exit is reached in S steps with T time units
// left" or "No solution found in N seconds (this does not prove the level impossible)".
std::string OutcomeText(const SolveOutcome& outcome);

}  // namespace quarrion
