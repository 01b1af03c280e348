// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/solve_outcome.h"

#include <charconv>

namespace quarrion {
namespace {

// Reads a decimal number at the front of `text` and moves past it.
bool TakeNumber(std::string_view& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts a minus sign, so negative numbers are refused here. The text is left
  // unmoved on failure, but value may already have been overwritten.
  if (error != std::errc() || value < 0) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// Consumes the word only on a match, so after a failed try the next alternative still sees the
// whole line.
bool TakeWord(std::string_view& text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

}  // namespace

std::optional<SolveOutcome> ReadSolveOutcome(std::string_view line) {
  SolveOutcome outcome;
  if (TakeWord(line, "solution: steps ")) {
    outcome.found = true;
    // For "solution: steps 120, time 35, moves " followed by a route, this takes 120, then 35, and
    // leaves the route, which must not be empty.
    if (!TakeNumber(line, outcome.steps) || !TakeWord(line, ", time ") ||
        !TakeNumber(line, outcome.timeLeft) || !TakeWord(line, ", moves ") || line.empty())
      return std::nullopt;
    outcome.moves = std::string(line);
    return outcome;
  }
  if (TakeWord(line, "no solution found in ") && TakeNumber(line, outcome.seconds) && line == " s")
    return outcome;
  return std::nullopt;
}

bool IsSearchProgress(std::string_view line) { return line.starts_with("searching: "); }

std::optional<double> SearchSeconds(std::string_view line) {
  if (!IsSearchProgress(line) || !line.ends_with(" s")) return std::nullopt;
  // For "searching: 12.5 s" this leaves "searching: 12.5", and the text after the last space is
  // the number.
  line.remove_suffix(2);
  const std::size_t start = line.find_last_of(' ');
  // Reached by "searching: s", where the prefix and the suffix share their only space.
  if (start == std::string_view::npos) return std::nullopt;
  double seconds = 0;
  const auto [end, error] = std::from_chars(line.data() + start + 1, line.data() + line.size(), seconds);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return seconds;
}

std::string OutcomeText(const SolveOutcome& outcome) {
  if (!outcome.found) {
    return "No solution found in " + std::to_string(outcome.seconds) +
           " seconds (this does not prove the level impossible)";
  }
  return "Solvable: the exit is reached in " + std::to_string(outcome.steps) + " steps with " +
         std::to_string(outcome.timeLeft) + " time units left";
}

}  // namespace quarrion
