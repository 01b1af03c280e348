/*
 * Lays a parsed set out as file lines, level records first and demos after them, and converts
 * demos between move notation and input codes in both directions.
 */
#include "set_lines.h"

#include "common/level_file.h"
#include "game/world/input_code.h"
#include "move_script.h"

namespace quarrion::quarrset {
namespace {

constexpr std::string_view kMoveLetters = ".gUuDdLlRr";  // codes 127..136 in this order

}  // namespace

std::string DemoLine(const std::string& moves) {
  const Expected<quarrlvl::MoveScript> script = quarrlvl::MoveScript::Parse(moves);
  std::string line;
  // Moves that do not parse give the same empty line as a level without a demo.
  if (!script) return line;
  for (std::int64_t step = 0; step < script->length(); ++step)
    line += static_cast<char>(script->CodeAt(step));
  return line;
}

LineList SetFileLines(const SetSource& set) {
  LevelSet levels = NewLevelSet();  // levels a set in the making does not have yet stay new
  levels.description = set.description;
  levels.author = set.author;
  // Stops at the shorter of the two lists, so neither is indexed past its end.
  for (std::size_t n = 0; n < set.levels.size() && n < levels.levels.size(); ++n)
    levels.levels[n] = set.levels[n].record;
  LineList lines = WriteLevelSet(levels);
  for (const LevelSource& level : set.levels) lines.push_back(DemoLine(level.demo));
  return lines;
}

// Codes 135 135 135 131 become "R3 D": each run of equal codes gives one letter, with a count only
// if it is longer than 1.
std::string MovesOfCodes(const std::vector<int>& codes) {
  std::string moves;
  for (std::size_t i = 0; i < codes.size();) {
    std::size_t end = i;
    while (end < codes.size() && codes[end] == codes[i]) ++end;
    if (!moves.empty()) moves += ' ';
    // Code 135 picks index 8, the letter R. Codes must lie within 127 to 136, as the index is not
    // checked.
    moves += kMoveLetters[static_cast<std::size_t>(codes[i] - world::kFirstInputCode)];
    if (end - i > 1) moves += std::to_string(end - i);
    i = end;
  }
  return moves;
}

}  // namespace quarrion::quarrset
