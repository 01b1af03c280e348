// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "common/level_columns.h"
#include "game/world/letter_table.h"
#include "game/world/sound_numbers.h"
#include "game/world/world.h"

namespace quarrion::world {
namespace {

constexpr int kNameLine = 0;
constexpr int kParameterLine = 1;
constexpr int kFirstRowLine = 2;

}  // namespace

World::World(WorldHost& host, std::unique_ptr<CaveRandom> random)
    : host_(host), random_(std::move(random)) {}

void World::SetLevelLines(LineList lines, std::string source) {
  lines_ = std::move(lines);
  source_ = std::move(source);
}

// Everything a loader reads, checked before anything changes, so that a bad level leaves the
// world as it was. level is 0 for the test level.
std::optional<Error> World::CheckLevelBlock(int firstLine, int level) const {
  const std::size_t needed = static_cast<std::size_t>(firstLine + kLevelBlockLines);
  if (lines_.size() < needed) {
    std::string what =
        level == 0 ? std::string("a single level") : "level " + std::to_string(level);
    return Error{source_ + ": " + what + " needs " + std::to_string(needed) + " lines, there are " +
                 std::to_string(lines_.size())};
  }
  // ReadParameters dereferences these same parses without a test, so a field that does not parse
  // has to be caught here.
  const std::string& parameters = lines_[static_cast<std::size_t>(firstLine + kParameterLine)];
  for (const ParameterField& field : kParameterFields) {
    const std::string_view text = Columns(parameters, field.firstColumn, field.lastColumn);
    if (!ParseDecimal(text)) {
      return Error{FieldErrorMessage(source_, firstLine + kParameterLine, field, text)};
    }
  }
  for (int y = 0; y < kCaveHeight; ++y) {
    const int lineIndex = firstLine + kFirstRowLine + y;
    const std::string& row = lines_[static_cast<std::size_t>(lineIndex)];
    if (row.size() < static_cast<std::size_t>(kCaveWidth)) {
      return Error{source_ + ", line " + std::to_string(lineIndex + 1) + ": row " +
                   std::to_string(y) + " has " + std::to_string(row.size()) +
                   " characters, 40 expected"};
    }
  }
  return std::nullopt;
}

void World::PlaceLetter(int x, int y, char letter) {
  const std::optional<LetterRule> rule = LetterRuleOf(letter);
  if (!rule) return;
  Cell& cell = cave_.at(x, y);
  cell.kind = rule->kind;
  switch (rule->frame) {
    case LetterFrame::Zero:
      cell.frame = 0;
      break;
    case LetterFrame::Two:
      cell.frame = 2;
      break;
    case LetterFrame::Random:
      cell.frame = random_->Uniform(0, 3);
      break;
    case LetterFrame::NotLoaded:
      break;
  }
  if (rule->kind == Lava) {
    state_.LavaActive = 1;
    state_.LavaGrown = 0;
    // Unmarked, so that the lava end check can start the bubbling again for this level.
    host_.ClearLoopMark(sound::kLava);
    host_.ClearLoopMark(sound::kTimeBonusTick);
  } else if (rule->kind == Hero) {
    state_.HeroX = x;
    state_.HeroY = y;
  }
}

// Rows top to bottom, letters left to right: the order of the random draws.
void World::FillCave(int firstLine) {
  for (int y = 0; y < kCaveHeight; ++y) {
    const std::string& row = lines_[static_cast<std::size_t>(firstLine + kFirstRowLine + y)];
    for (int x = 0; x < kCaveWidth; ++x) PlaceLetter(x, y, row[static_cast<std::size_t>(x)]);
  }
}

void World::ReadParameters(int firstLine) {
  const std::string& line = lines_[static_cast<std::size_t>(firstLine + kParameterLine)];
  auto field = [&](const ParameterField& f) {
    return *ParseDecimal(Columns(line, f.firstColumn, f.lastColumn));
  };
  state_.TimeLeft = field(kTimeField);
  state_.Cost = field(kCostField);
  state_.CostAdd = field(kCostBonusField);
  state_.Required = field(kRequiredField);
}

std::optional<Error> World::LoadLevel(int level) {
  if (state_.LevelNumber > kLevelsPerSet) {
    host_.RankScore();
    return std::nullopt;
  }
  if (host_.TestRun()) return LoadTestLevel();

  const int firstLine = (level - 1) * kLevelBlockLines;
  if (level < 1) return Error{source_ + ": no level " + std::to_string(level)};
  if (auto error = CheckLevelBlock(firstLine, level)) return error;

  state_.LavaActive = 0;
  FillCave(firstLine);
  ReadParameters(firstLine);
  state_.LevelName = std::string(
      ColumnsFrom(lines_[static_cast<std::size_t>(firstLine + kNameLine)], kNameFirstColumn));
  state_.Collected = 0;
  state_.HeroAlive = 1;
  state_.EndCounter = 0;
  state_.StepIndex = 0;
  tappedDirection_ = NoDirection;  // a tap of the attempt before (or of a game before) is spent

  // The demo lines follow the 20 level blocks, one per level.
  const std::size_t demoLine = static_cast<std::size_t>(kLevelSetLines + state_.LevelNumber - 1);
  if (state_.LevelNumber >= 1 && lines_.size() > demoLine) demoInput_.Fill(lines_[demoLine]);
  return std::nullopt;
}

// The single level of a test run: its name line, StepIndex and the demo input stay untouched.
std::optional<Error> World::LoadTestLevel() {
  if (auto error = CheckLevelBlock(0, 0)) return error;
  state_.LevelNumber = 0;
  state_.LavaActive = 0;
  FillCave(0);
  ReadParameters(0);
  state_.Collected = 0;
  state_.HeroAlive = 1;
  state_.EndCounter = 0;
  tappedDirection_ = NoDirection;
  return std::nullopt;
}

}  // namespace quarrion::world
