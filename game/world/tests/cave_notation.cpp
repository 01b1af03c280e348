// SPDX-License-Identifier: GPL-3.0-or-later
#include "cave_notation.h"

#include <stdexcept>

#include "game/world/input_code.h"

namespace quarrion::world::test {
namespace {

// The notation is the kinds' rows; an open exit, a frame of the exit, is 'e'.
std::int32_t KindOf(char c) {
  if (c == 'e') return Exit;
  for (const KindFacts& facts : kKinds) {
    // A notation of 0 means the kind has no letter, so a zero character must not match it.
    if (facts.notation != 0 && facts.notation == c) return facts.kind;
  }
  throw std::invalid_argument(std::string("no cave notation for '") + c + "'");
}

char LetterOf(const Cell& cell) {
  if (cell.kind == Exit) return cell.frame == 1 ? 'e' : 'E';
  const KindFacts* facts = FindKind(cell.kind);
  // A kind without a letter shows as '?' instead of throwing, so the rest of the cave can still be
  // printed.
  return facts != nullptr && facts->notation != 0 ? facts->notation : '?';
}

int MoveCode(char move) {
  const std::string moves = ".gUuDdLlRr";
  const std::size_t at = moves.find(move);
  if (at == std::string::npos) throw std::invalid_argument(std::string("no move '") + move + "'");
  // 'R' is at position 8, so its code is 127 + 8 = 135.
  return kFirstInputCode + static_cast<int>(at);
}

}  // namespace

int ScriptedRandom::Uniform(int low, int high) {
  // Noted before the script is read, so draws that fall back to low or throw are listed too.
  ranges.emplace_back(low, high);
  if (script_->empty()) return low;
  const int value = script_->front();
  script_->pop_front();
  if (value < low || value > high) throw std::out_of_range("scripted draw outside its range");
  return value;
}

void Scene::Place(const Rows& rows) {
  height = static_cast<int>(rows.size());
  // The first row sets the width that Cave reads back; cells of a longer row are placed but not
  // shown.
  width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  world::Cave& cave = world.cave();
  for (int x = 0; x < kCaveWidth; ++x) {
    // Clears the whole cave first, so nothing of an earlier Place is left outside the new rows.
    for (int y = 0; y < kCaveHeight; ++y) cave.at(x, y) = Cell{Granite, 0, 0, 0, 0};
  }
  WorldState& state = world.state();
  state.HeroAlive = 1;
  state.TimeLeft = 100;  // no time-out while a scenario runs
  state.Required = 99;   // exits stay shut unless a case opens them
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
      const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      Cell& cell = cave.at(x, y);
      // Only an open exit starts at frame 1, which is what LetterOf looks for when it writes 'e'.
      cell = Cell{KindOf(c), c == 'e' ? 1 : 0, 0, 0, 0};
      if (cell.kind == Hero) {
        state.HeroX = x;
        state.HeroY = y;
      }
      if (cell.kind == Lava) state.LavaActive = 1;
      if (cell.kind == MagicWallActive || cell.kind == MagicWallStone ||
          cell.kind == MagicWallDiamond) {
        cell.life = 200;
      }
    }
  }
}

Rows Scene::Cave() const {
  Rows rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += LetterOf(world.cave().at(x, y));
    rows.push_back(row);
  }
  return rows;
}

Outcome Scene::Step(char move) {
  const int code = MoveCode(move);
  // WorldUpdate builds its input code from these two fields, so both must be set before the call.
  world.state().MenuDirection = DirectionOfCode(code);
  world.state().Grab = GrabOfCode(code);
  return world.WorldUpdate();
}

Outcome Scene::Steps(const std::string& moves) {
  for (const char move : moves) {
    const Outcome outcome = Step(move);
    if (outcome != Outcome::None) return outcome;
  }
  return Outcome::None;
}

std::string Show(const Rows& rows) {
  // The leading line break starts the first row on its own line, and the bars make holes at a
  // row's ends visible.
  std::string text = "\n";
  for (const std::string& row : rows) text += "|" + row + "|\n";
  return text;
}

}  // namespace quarrion::world::test
