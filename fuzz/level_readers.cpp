// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_readers.h"

#include "common/level_check.h"
#include "common/level_columns.h"
#include "common/level_file.h"
#include "fuzz_input.h"
#include "game/world/letter_table.h"

namespace quarrion::fuzz {
namespace {

// Loads one level block through both the editor's reader and the game's loader, and aborts through
// Require where they disagree. The editor's result comes first and is the yardstick for the game's
// numbers, name and cells. The world must already hold the same lines, since its loaders are given
// at most a level number. Copies of the cave and state taken before the load show what a refusal
// or an unknown letter must leave alone.
constexpr const char* kSource = "fuzz input";

// Indexes the rows without a bounds check, so call it only for a block the editor has read.
bool RowsComplete(const LineList& lines, int firstLine) {
  for (int y = 0; y < kCaveHeight; ++y) {
    if (lines[static_cast<std::size_t>(firstLine + 2 + y)].size() < kCaveWidth) return false;
  }
  return true;
}

// Reads kCaveWidth letters from each row, so it may run only once the game has accepted the block.
void CheckCells(const world::Cave& before, const world::Cave& after, const LevelRecord& record,
                const LineList& lines, int firstLine) {
  for (int y = 0; y < kCaveHeight; ++y) {
    const std::string& row = lines[static_cast<std::size_t>(firstLine + 2 + y)];
    for (int x = 0; x < kCaveWidth; ++x) {
      const char letter = row[static_cast<std::size_t>(x)];
      const std::optional<world::LetterRule> rule = world::LetterRuleOf(letter);
      if (!rule) {
        Require(after.at(x, y) == before.at(x, y), "an unknown letter leaves its cell");
        Require(record.at(x, y) == Element::Hole, "the editor reads an unknown letter as hole");
        continue;
      }
      Require(after.kind(x, y) == rule->kind, "the game's cell kind follows the letter");
      Require(LetterOf(record.at(x, y)) == letter, "the editor's element follows the letter");
    }
  }
}

}  // namespace

void CheckGameLoadAgainstEditor(world::World& world, const LineList& lines, int level,
                                bool roundTrip) {
  const int firstLine = level == 0 ? 0 : (level - 1) * kLevelBlockLines;
  LevelRecord record;
  const bool editorRead = !ReadLevelBlock(lines, firstLine, record, kSource);
  if (editorRead) {
    if (roundTrip) CheckLevelRoundTrip(record);
    CheckLevel(record);
  }

  const world::Cave caveBefore = world.cave();
  const world::WorldState stateBefore = world.state();
  world.state().LevelNumber = level;
  const bool gameRead = level == 0 ? !world.LoadTestLevel() : !world.LoadLevel(level);
  if (!gameRead) {
    Require(world.cave() == caveBefore, "a refused level leaves the cave");
    // LevelNumber was set above, after the copy was taken, so it is the one field allowed to
    // differ.
    world::WorldState expected = stateBefore;
    expected.LevelNumber = level;
    Require(world.state() == expected, "a refused level leaves the world state");
    // The order matters: RowsComplete is reached only when the editor read the block.
    Require(!editorRead || !RowsComplete(lines, firstLine),
            "the game refuses only what the editor refuses or a short row");
    return;
  }
  Require(editorRead, "the game reads only what the editor reads");
  const world::WorldState& state = world.state();
  Require(state.TimeLeft == record.time && state.Cost == record.cost &&
              state.CostAdd == record.costBonus && state.Required == record.required,
          "the game reads the editor's numbers");
  if (level != 0) {
    const std::string_view name = ColumnsFrom(lines[static_cast<std::size_t>(firstLine)], kNameFirstColumn);
    Require(state.LevelName == name, "the game's level name is the rest of the name line");
    // For a 25-character name the game holds all 25 and the record the first 20.
    Require(record.name == name.substr(0, kMaxNameLength), "the editor keeps 20 name characters");
  }
  CheckCells(caveBefore, world.cave(), record, lines, firstLine);
}

void CheckLevelRoundTrip(const LevelRecord& level) {
  LevelRecord again;
  Require(!ReadLevelBlock(WriteLevelBlock(level), 0, again, kSource), "a written level reads back");
  Require(again == level, "a written level reads back the same");
}

}  // namespace quarrion::fuzz
