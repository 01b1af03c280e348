// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "editor/document/solve_outcome.h"

namespace quarrion {
namespace {

// Pins down how lines of search output are turned into results. Parsing is strict: a line that is
// not a complete final result gives nothing, so callers can try lines of other kinds without harm.
// Final results and progress lines go through separate readers, and neither takes the other's
// lines.
TEST(SolveOutcome, TheLastLineOfTheSearchBecomesTheDesignersMessage) {
  const std::optional<SolveOutcome> found = ReadSolveOutcome("solution: steps 73, time 143, moves R2 D r .5");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->moves, "R2 D r .5");
  EXPECT_EQ(OutcomeText(*found), "Solvable: the exit is reached in 73 steps with 143 time units left");

  // A search that gave up is still a result: the optional is filled and its found flag is false.
  const std::optional<SolveOutcome> none = ReadSolveOutcome("no solution found in 20 s");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->found);
  EXPECT_EQ(OutcomeText(*none), "No solution found in 20 seconds (this does not prove the level impossible)");

  for (const char* other : {"", "searching: step 3, 0.5 s", "solution: steps 7, time 3, moves ",
                            "solution: steps x, time 3, moves R", "no solution found in 20 s!",
                            "quarrlvl: level.lv1: no such file"}) {
    EXPECT_FALSE(ReadSolveOutcome(other)) << other;
  }
}

// The seconds come from the end of the line, so the numbers before them, such as 31 or 4/10, must
// not be picked up.
TEST(SolveOutcome, ProgressLinesTellTheSecondsSearched) {
  EXPECT_EQ(SearchSeconds("searching: step 31, beam 300, 2169 states, diamonds 4/10, distance 5, 12.5 s"), 12.5);
  EXPECT_TRUE(IsSearchProgress("searching: step 1, 0.0 s"));
  EXPECT_FALSE(SearchSeconds("searching: step 31, a while"));
  EXPECT_FALSE(SearchSeconds("no solution found in 20 s"));
}

}  // namespace
}  // namespace quarrion
