// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/world/cell_kinds.h"

namespace quarrion::world {

// How the game turns a level letter into a cell: only kind and frame are written. The letters
// are common's element table; the kind each makes and its frame are the kinds' rows.
struct LetterRule {
  char letter;
  std::int32_t kind;
  LetterFrame frame;
};

constexpr std::array<LetterRule, kElementCount> MakeLetterRules() {
  std::array<LetterRule, kElementCount> rules{};
  for (std::size_t i = 0; i < kElements.size(); ++i) {
    for (const KindFacts& facts : kKinds) {
      if (facts.element == kElements[i].code && facts.atLoad != LetterFrame::NotLoaded) {
        rules[i] = {kElements[i].letter, facts.kind, facts.atLoad};
      }
    }
  }
  return rules;
}

inline constexpr std::array<LetterRule, kElementCount> kLetterRules = MakeLetterRules();

// The rule for a letter; nothing for a letter outside the table, which leaves its cell as it was.
constexpr std::optional<LetterRule> LetterRuleOf(char letter) {
  for (const LetterRule& rule : kLetterRules) {
    if (rule.letter == letter) return rule;
  }
  return std::nullopt;
}

}  // namespace quarrion::world
