// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_lines.h"

#include "common/level_file.h"
#include "game/world/input_code.h"
#include "game/world/move_script.h"

namespace quarrion::quarrset {
// Turns a parsed set source into the lines of a set file: the level records first, then one demo
// line per source level, each step stored as one character.
std::string DemoLine(const std::string& moves) {
  const Expected<world::MoveScript> script = world::MoveScript::Parse(moves);
  std::string line;
  if (!script) return line;
  for (std::int64_t step = 0; step < script->length(); ++step)
    line += static_cast<char>(script->CodeAt(step));
  return line;
}

LineList SetFileLines(const SetSource& set) {
  LevelSet levels = NewLevelSet();  // levels a set in the making does not have yet stay new
  levels.description = set.description;
  levels.author = set.author;
  for (std::size_t n = 0; n < set.levels.size() && n < levels.levels.size(); ++n)
    levels.levels[n] = set.levels[n].record;
  LineList lines = WriteLevelSet(levels);
  // A demo that does not parse still adds an empty line, which keeps later demos at their level's
  // position.
  for (const LevelSource& level : set.levels) lines.push_back(DemoLine(level.demo));
  return lines;
}

}  // namespace quarrion::quarrset
