// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/move_script.h"

#include <algorithm>
#include <string>

#include "game/world/input_code.h"

namespace quarrion::world {
namespace {

// Turns move notation into runs of input codes and back. Parse stores each run with the step just
// past its end, so CodeAt can find a step by binary search, and MovesOfCodes writes codes in the
// same notation. A letter's position here is its code minus kFirstInputCode, so both directions
// depend on this order.
constexpr std::string_view kMoveLetters = ".gUuDdLlRr";  // codes 127..136 in this order
constexpr std::int64_t kMaxRepeat = 1'000'000'000;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Expected<MoveScript> MoveScript::Parse(std::string_view moves) {
  MoveScript script;
  std::int64_t end = 0;
  std::size_t i = 0;
  while (i < moves.size()) {
    const char c = moves[i];
    if (IsSpace(c)) {
      ++i;
      continue;
    }
    const std::size_t letter = kMoveLetters.find(c);
    if (letter == std::string_view::npos) {
      return Error{"'" + std::string(1, c) + "' at position " + std::to_string(i + 1) +
                   " is not a move (one of . g U u D d L l R r)"};
    }
    ++i;
    std::int64_t repeat = 1;
    if (i < moves.size() && IsDigit(moves[i])) {
      repeat = 0;
      const std::size_t first = i;
      while (i < moves.size() && IsDigit(moves[i])) {
        // Held at one above the limit, so a long digit string cannot overflow and still fails the
        // range check below.
        repeat = std::min(repeat * 10 + (moves[i] - '0'), kMaxRepeat + 1);
        ++i;
      }
      if (repeat < 1 || repeat > kMaxRepeat) {
        return Error{"repeat count '" + std::string(moves.substr(first, i - first)) +
                     "' must be 1 to " + std::to_string(kMaxRepeat)};
      }
    }
    // Ends add up across runs: "R3 D" stores 3 and 4, so steps 0 to 2 are R and step 3 is D.
    end += repeat;
    script.runs_.push_back({end, kFirstInputCode + static_cast<int>(letter)});
  }
  return script;
}

int MoveScript::CodeAt(std::int64_t step) const {
  // Finds the first run whose end is greater than step, so a step equal to an end belongs to the
  // next run.
  const auto run = std::upper_bound(runs_.begin(), runs_.end(), step,
                                    [](std::int64_t s, const Run& r) { return s < r.end; });
  return run == runs_.end() ? kFirstInputCode : run->code;
}

std::string MovesOfCodes(const std::vector<int>& codes) {
  std::string moves;
  for (std::size_t i = 0; i < codes.size();) {
    std::size_t end = i;
    while (end < codes.size() && codes[end] == codes[i]) ++end;
    if (!moves.empty()) moves += ' ';
    // The code indexes the letters directly, so it must lie in 127..136.
    moves += kMoveLetters[static_cast<std::size_t>(codes[i] - kFirstInputCode)];
    if (end - i > 1) moves += std::to_string(end - i);
    i = end;
  }
  return moves;
}

}  // namespace quarrion::world
