#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/world/cell.h"

namespace quarrion::world {

// How the game turns a level letter into a cell: only kind and frame are written.
enum class LetterFrame { Zero, Two, Random };  // Random: a draw 0..3, one per such letter

struct LetterRule {
  char letter;
  std::int32_t kind;
  LetterFrame frame;
};

inline constexpr std::array<LetterRule, 12> kLetterRules{{
    {' ', Hole, LetterFrame::Zero},
    {'#', Granite, LetterFrame::Random},
    {'*', Stone, LetterFrame::Random},
    {'.', Sand, LetterFrame::Zero},
    {'+', Diamond, LetterFrame::Random},
    {'o', Wall, LetterFrame::Zero},
    {'G', Lava, LetterFrame::Two},
    {'E', Exit, LetterFrame::Zero},
    {'0', Hero, LetterFrame::Zero},
    {'F', HeapOfDiamondUp, LetterFrame::Zero},
    {'B', HeapOfHoleUp, LetterFrame::Zero},
    {'O', MagicWall, LetterFrame::Zero},
}};

// The rule for a letter; nothing for a letter outside the table, which leaves its cell as it was.
constexpr std::optional<LetterRule> LetterRuleOf(char letter) {
  for (const LetterRule& rule : kLetterRules) {
    if (rule.letter == letter) return rule;
  }
  return std::nullopt;
}

}  // namespace quarrion::world
