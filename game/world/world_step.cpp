// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "game/world/cell_kinds.h"
#include "game/world/sound_numbers.h"
#include "game/world/world.h"

namespace quarrion::world {
namespace {

// Sand's look by the mask of its neighbours that are not sand (1 up, 2 right, 4 down, 8 left);
// -1 keeps the frame it has.
constexpr std::array<std::int32_t, 16> kSandFrameByMask{
    -1, -1, -1, 2, -1, -1, 3, 7, -1, 1, -1, 6, 4, 5, 8, 9,
};

// The passes' rules in dense tables, indexed by kind code, from the kinds' rows: a code without a
// row rests and stays as it is.
struct Settling {
  std::int32_t kind;
  Animation animation;
};

constexpr std::array<FirstPassRule, kKindCodes> MakeFirstPassRules() {
  std::array<FirstPassRule, kKindCodes> rules{};
  for (const KindFacts& facts : kKinds) rules[static_cast<std::size_t>(facts.kind)] = facts.firstPass;
  return rules;
}

// The final kind of each kind and how that final kind then animates.
constexpr std::array<Settling, kKindCodes> MakeSettlings() {
  std::array<Settling, kKindCodes> table{};
  for (std::size_t kind = 0; kind < kKindCodes; ++kind) {
    table[kind] = {static_cast<std::int32_t>(kind), Animation::None};
  }
  for (const KindFacts& facts : kKinds) {
    table[static_cast<std::size_t>(facts.kind)] = {facts.settlesAs, facts.animation};
  }
  return table;
}

constexpr std::array<FirstPassRule, kKindCodes> kFirstPassRules = MakeFirstPassRules();
constexpr std::array<Settling, kKindCodes> kSettlings = MakeSettlings();

// Only the world's own rules write kinds, so every kind is one of the codes above; the low byte
// keeps any other value inside the tables.
std::size_t CodeIndex(std::int32_t kind) { return static_cast<std::uint8_t>(kind); }

}  // namespace

// Both passes visit the interior from the bottom row up and, within a row, from right to left. A
// cell is handled by the kind it has when the scan reaches it; the transient kinds keep anything
// that moved up or left, into cells still to be visited, from being handled twice.
Outcome World::WorldStep() {
  lavaHadRoom_ = false;
  FirstPass();
  SecondPass();
  LavaEndCheck();
  return LevelOutcome();
}

// The common kinds (resting cells, holes and sand) are tested for first: a jump table for every
// cell would be mispredicted far more often than these tests.
void World::FirstPass() {
  for (int y = kCaveHeight - 2; y >= 1; --y) {
    for (int x = kCaveWidth - 2; x >= 1; --x) {
      Cell& cell = cave_.at(x, y);
      const FirstPassRule rule = kFirstPassRules[CodeIndex(cell.kind)];
      if (rule == FirstPassRule::Rest) continue;
      if (rule == FirstPassRule::HoleFade) {
        if (cell.frame > 0) --cell.frame;  // the extra-life flash fades
        continue;
      }
      if (rule == FirstPassRule::Sand) {
        SandRule(x, y);
        continue;
      }
      switch (rule) {
        case FirstPassRule::Rest:
        case FirstPassRule::HoleFade:
        case FirstPassRule::Sand:
          break;
        case FirstPassRule::Stone:
          StoneRule(x, y);
          break;
        case FirstPassRule::Diamond:
          DiamondRule(x, y);
          break;
        case FirstPassRule::Falling:
          FallingRule(x, y);
          break;
        case FirstPassRule::Lava:
          LavaRule(x, y);
          break;
        case FirstPassRule::Exit:
          ExitRule(x, y);
          break;
        case FirstPassRule::Hero:
          HeroAnimation(x, y);
          break;
        case FirstPassRule::BlastHole:
          BlastRule(x, y, Vacated);
          break;
        case FirstPassRule::BlastDiamond:
          BlastRule(x, y, DiamondMoved);
          break;
        case FirstPassRule::Creature:
          CreatureRule(x, y);
          break;
        case FirstPassRule::Release:
          ReleaseRule(x, y);
          break;
      }
    }
  }
}

// The final kind first, then its animation, so that a cell that has just become final (new lava,
// a moved creature, a diamond at the end of its blast) is animated in the same pass.
void World::SecondPass() {
  for (int y = kCaveHeight - 2; y >= 1; --y) {
    for (int x = kCaveWidth - 2; x >= 1; --x) {
      Cell& cell = cave_.at(x, y);
      const Settling& settling = kSettlings[CodeIndex(cell.kind)];
      cell.kind = settling.kind;
      if (settling.animation == Animation::None) continue;
      switch (settling.animation) {
        case Animation::None:
          break;
        case Animation::ClearFrame:
          cell.frame = 0;
          break;
        case Animation::Rotate:
          NextRotation(x, y, cell.frame);
          break;
        case Animation::Mod6:
          cell.frame = (cell.frame + 1) % 6;
          break;
        case Animation::MagicWall:
          MagicWallCountdown(x, y);
          break;
      }
    }
  }
}

inline void World::SandRule(int x, int y) {
  const int mask = (cave_.kind(x, y - 1) != Sand ? 1 : 0) | (cave_.kind(x + 1, y) != Sand ? 2 : 0) |
                   (cave_.kind(x, y + 1) != Sand ? 4 : 0) | (cave_.kind(x - 1, y) != Sand ? 8 : 0);
  const std::int32_t frame = kSandFrameByMask[static_cast<std::size_t>(mask)];
  // Without a branch: the masks change from cell to cell too irregularly to be predicted.
  const std::int32_t keep = frame >> 31;  // all ones where the table says "unchanged"
  Cell& cell = cave_.at(x, y);
  cell.frame = (cell.frame & keep) | (frame & ~keep);
}

void World::ExitRule(int x, int y) {
  Cell& cell = cave_.at(x, y);
  if (state_.Collected >= state_.Required && cell.frame == 0) {
    cell.frame = 1;
    host_.PlaySound(sound::kExitOpens);
  }
}

// The frame swings between 0 and 4 while left is held, 8 and 11 while right is held and 4 and 7
// otherwise, passing through the frames between when the direction changes.
void World::HeroAnimation(int x, int y) {
  Cell& cell = cave_.at(x, y);
  std::int32_t& step = state_.HeroAnimStep;
  switch (state_.MenuDirection) {
    case Left:
      if (cell.frame == 0) step = +1;
      if (cell.frame >= 4) step = -1;
      break;
    case Right:
      if (cell.frame <= 8) step = +1;
      if (cell.frame == 11) step = -1;
      break;
    default:
      if (cell.frame <= 4) step = +1;
      if (cell.frame >= 7) step = -1;
      break;
  }
  cell.frame += step;
}

void World::BlastRule(int x, int y, std::int32_t endKind) {
  Cell& cell = cave_.at(x, y);
  ++cell.frame;
  if (cell.frame == 4) {
    cell.kind = endKind;
    cell.frame = 0;
  }
}

}  // namespace quarrion::world
