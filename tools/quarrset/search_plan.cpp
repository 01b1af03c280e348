// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_plan.h"

#include <sstream>
#include <string>

#include "common/level_record.h"
#include "game/world/move_script.h"

namespace quarrion::quarrset {
namespace {

// Turns plan text into stages for the route search. ParsePlan cuts the text at semicolons and
// ParseStage reads a verb and its operands from each piece; the first faulty piece ends the parse
// with its error, and no partial plan is returned.
Expected<PlanStage> ParseStage(const std::string& text) {
  std::istringstream words(text);
  std::string verb;
  words >> verb;
  PlanStage stage;
  if (verb == "exit") {
    stage.kind = PlanStage::Exit;
  } else if (verb == "moves") {
    std::string rest;
    std::getline(words, rest);
    const Expected<world::MoveScript> script = world::MoveScript::Parse(rest);
    if (!script) return Error{"plan: bad moves '" + rest + "'"};
    stage.kind = PlanStage::Moves;
    for (std::int64_t step = 0; step < script->length(); ++step)
      stage.codes.push_back(script->CodeAt(step));
  } else if (verb == "goto") {
    stage.kind = PlanStage::Goto;
    // The outermost ring of cells is excluded: x runs from 1 to kCaveWidth - 2, y likewise with
    // the height.
    if (!(words >> stage.x >> stage.y) || stage.x < 1 || stage.x > kCaveWidth - 2 ||
        stage.y < 1 || stage.y > kCaveHeight - 2)
      return Error{"plan: 'goto X Y' needs a cell of the inner area"};
  } else if (verb == "collect") {
    stage.kind = PlanStage::Collect;
    if (!(words >> stage.count) || stage.count < 1)
      return Error{"plan: 'collect N' needs a count of 1 or more"};
  } else {
    return Error{"plan: unknown stage '" + text + "' (moves, goto, collect or exit)"};
  }
  std::string extra;
  // Catches leftovers such as the "x" in "collect 4x", where the count reads as 4. Moves are
  // exempt because they took the rest of the text.
  if (stage.kind != PlanStage::Moves && words >> extra)
    return Error{"plan: unexpected '" + extra + "' in '" + text + "'"};
  return stage;
}

}  // namespace

Expected<std::vector<PlanStage>> ParsePlan(std::string_view text) {
  std::vector<PlanStage> plan;
  std::string stageText;
  std::istringstream stages{std::string(text)};
  while (std::getline(stages, stageText, ';')) {
    // Blank pieces are skipped, so "goto 12 5;;exit;" gives two stages.
    if (stageText.find_first_not_of(" \t") == std::string::npos) continue;
    Expected<PlanStage> stage = ParseStage(stageText);
    if (!stage) return stage.error();
    plan.push_back(*stage);
  }
  // Keeps the returned plan from being empty.
  if (plan.empty()) plan.push_back(PlanStage{});
  return plan;
}

}  // namespace quarrion::quarrset
