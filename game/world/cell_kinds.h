// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/elements.h"
#include "game/world/cell.h"

namespace quarrion::world {

// Everything the game knows about a cell kind, one row per kind: the rules, the letter table, the
// pictures, the tools and the tests all read these rows instead of reckoning one kind from another.

// What the kind is a state of; a moved creature is its creature, a falling stone a stone.
enum class Family : std::uint8_t {
  Hole, Granite, Stone, Sand, Diamond, Wall, Lava, Exit, Hero, Blast,
  HeapOfDiamond, HeapOfHole, MagicWall, Vacated,
};

// The two explosions: Explode's type 1 leaves holes, type 2 diamonds.
enum class Blast : std::int32_t { None = 0, IntoHoles = 1, IntoDiamonds = 2 };

// How a level letter sets the frame of the cell it makes (only kind and frame are written):
// Random is one draw 0..3 per such letter. NotLoaded: no letter makes the kind.
enum class LetterFrame : std::uint8_t { NotLoaded, Zero, Two, Random };

// The first-pass rule of each kind. Kinds without one (granite, walls, dormant and empty active
// magic walls, the transient kinds) rest.
enum class FirstPassRule : std::uint8_t {
  Rest, HoleFade, Stone, Diamond, Falling, Sand, Lava, Exit, Hero, BlastHole, BlastDiamond,
  Creature, Release,
};

// How a kind that has settled animates in the second pass.
enum class Animation : std::uint8_t { None, ClearFrame, Rotate, Mod6, MagicWall };

inline constexpr std::int32_t kNoKind = -1;

struct KindFacts {
  std::int32_t kind;
  Family family;
  std::optional<Element> element;  // the level element it is a state of; its letter is common's
  LetterFrame atLoad;              // how the element's letter makes it, or NotLoaded
  FirstPassRule firstPass;
  std::int32_t settlesAs;          // the kind it becomes at the end of the step (itself if lasting)
  Animation animation;             // in the second pass, once settled
  std::int32_t landsAs;            // a falling object: the kind it lands as
  std::int32_t heldInMagicWall;    // a falling object: the magic wall that takes it in
  bool stonesRollOff;              // a resting stone on top of it rolls off to a free side
  bool diamondsRollOff;            // so does a resting diamond
  Direction heading;               // a creature's heading
  std::int32_t moved;              // a creature: the transient that marks it moved in this step
  Blast explodesInto;              // a creature: the blast it makes
  std::span<const int> pictures;   // the picture of each frame, -1 for none
  char notation;                   // its character in the tests' cave rows, 0 for none
};

// Picture indices by frame.
inline constexpr int kHolePictures[] = {-1, 75, 76, 77, 78, 77, 78, 77, 78};  // the extra-life flash
inline constexpr int kGranitePictures[] = {1, 2, 3, 4};
inline constexpr int kStonePictures[] = {5, 6, 7, 8};
inline constexpr int kSandPictures[] = {0, 40, 48, 49, 79, 96, 97, 98, 99, 158};  // worn edges 1..9
inline constexpr int kDiamondPictures[] = {13, 14, 15, 16};
inline constexpr int kWallPictures[] = {17};
inline constexpr int kLavaPictures[] = {9, 10, 11, 12, 45, 46};
inline constexpr int kExitPictures[] = {28, 29};  // closed, open
inline constexpr int kHeroPictures[] = {63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74};
inline constexpr int kBlastPictures[] = {41, 42, 43, 44};
inline constexpr int kHeapOfDiamondPictures[] = {50, 51, 52, 53, 54, 55};
inline constexpr int kHeapOfHolePictures[] = {56, 57, 58, 59, 60, 61};
inline constexpr int kActiveMagicWallPictures[] = {17, 18, 19, 20, 19, 18, 18};
inline constexpr std::span<const int> kNoPictures{};

// clang-format off
namespace kind_rows {
using F = Family;
using E = Element;
using L = LetterFrame;
using R = FirstPassRule;
using A = Animation;
using B = Blast;
constexpr std::int32_t no = kNoKind;
// Columns: kind, family, element, letter frame, first pass, settles as, animation, lands as,
// held in magic wall, stones roll off, diamonds roll off, heading, moved, explodes into, pictures,
// notation.
inline constexpr KindFacts kRows[] = {
    {Hole, F::Hole, E::Hole, L::Zero, R::HoleFade, Hole, A::None, no, no, false, false, NoDirection, no, B::None, kHolePictures, ' '},
    {Granite, F::Granite, E::Granite, L::Random, R::Rest, Granite, A::None, no, no, false, false, NoDirection, no, B::None, kGranitePictures, '#'},
    {Stone, F::Stone, E::Stone, L::Random, R::Stone, Stone, A::None, no, no, true, true, NoDirection, no, B::None, kStonePictures, '*'},
    {Sand, F::Sand, E::Sand, L::Zero, R::Sand, Sand, A::None, no, no, false, false, NoDirection, no, B::None, kSandPictures, '.'},
    {Diamond, F::Diamond, E::Diamond, L::Random, R::Diamond, Diamond, A::Rotate, no, no, true, true, NoDirection, no, B::None, kDiamondPictures, '+'},
    {Wall, F::Wall, E::Wall, L::Zero, R::Rest, Wall, A::None, no, no, true, false, NoDirection, no, B::None, kWallPictures, 'o'},
    {Lava, F::Lava, E::Lava, L::Two, R::Lava, Lava, A::Mod6, no, no, false, false, NoDirection, no, B::None, kLavaPictures, 'G'},
    {Exit, F::Exit, E::Exit, L::Zero, R::Exit, Exit, A::None, no, no, false, false, NoDirection, no, B::None, kExitPictures, 'E'},
    {Hero, F::Hero, E::Tobbin, L::Zero, R::Hero, Hero, A::None, no, no, false, false, NoDirection, no, B::None, kHeroPictures, '0'},
    {BlastHole, F::Blast, std::nullopt, L::NotLoaded, R::BlastHole, BlastHole, A::None, no, no, false, false, NoDirection, no, B::None, kBlastPictures, 'x'},
    {BlastDiamond, F::Blast, std::nullopt, L::NotLoaded, R::BlastDiamond, BlastDiamond, A::None, no, no, false, false, NoDirection, no, B::None, kBlastPictures, 'X'},
    {StoneFalling, F::Stone, E::Stone, L::NotLoaded, R::Falling, StoneFalling, A::None, Stone, MagicWallStone, false, false, NoDirection, no, B::None, kStonePictures, 'v'},
    {DiamondFalling, F::Diamond, E::Diamond, L::NotLoaded, R::Falling, DiamondFalling, A::Rotate, Diamond, MagicWallDiamond, false, false, NoDirection, no, B::None, kDiamondPictures, 'V'},
    {HeapOfDiamondUp, F::HeapOfDiamond, E::HeapOfDiamond, L::Zero, R::Creature, HeapOfDiamondUp, A::Mod6, no, no, false, false, Up, HeapOfDiamondMovedUp, B::IntoDiamonds, kHeapOfDiamondPictures, 'F'},
    {HeapOfDiamondDown, F::HeapOfDiamond, E::HeapOfDiamond, L::NotLoaded, R::Creature, HeapOfDiamondDown, A::Mod6, no, no, false, false, Down, HeapOfDiamondMovedDown, B::IntoDiamonds, kHeapOfDiamondPictures, 'f'},
    {HeapOfDiamondLeft, F::HeapOfDiamond, E::HeapOfDiamond, L::NotLoaded, R::Creature, HeapOfDiamondLeft, A::Mod6, no, no, false, false, Left, HeapOfDiamondMovedLeft, B::IntoDiamonds, kHeapOfDiamondPictures, '['},
    {HeapOfDiamondRight, F::HeapOfDiamond, E::HeapOfDiamond, L::NotLoaded, R::Creature, HeapOfDiamondRight, A::Mod6, no, no, false, false, Right, HeapOfDiamondMovedRight, B::IntoDiamonds, kHeapOfDiamondPictures, ']'},
    {HeapOfHoleUp, F::HeapOfHole, E::HeapOfHole, L::Zero, R::Creature, HeapOfHoleUp, A::Mod6, no, no, false, false, Up, HeapOfHoleMovedUp, B::IntoHoles, kHeapOfHolePictures, 'B'},
    {HeapOfHoleDown, F::HeapOfHole, E::HeapOfHole, L::NotLoaded, R::Creature, HeapOfHoleDown, A::Mod6, no, no, false, false, Down, HeapOfHoleMovedDown, B::IntoHoles, kHeapOfHolePictures, 'b'},
    {HeapOfHoleLeft, F::HeapOfHole, E::HeapOfHole, L::NotLoaded, R::Creature, HeapOfHoleLeft, A::Mod6, no, no, false, false, Left, HeapOfHoleMovedLeft, B::IntoHoles, kHeapOfHolePictures, '('},
    {HeapOfHoleRight, F::HeapOfHole, E::HeapOfHole, L::NotLoaded, R::Creature, HeapOfHoleRight, A::Mod6, no, no, false, false, Right, HeapOfHoleMovedRight, B::IntoHoles, kHeapOfHolePictures, ')'},
    {MagicWall, F::MagicWall, E::MagicWall, L::Zero, R::Rest, MagicWall, A::None, no, no, false, false, NoDirection, no, B::None, kWallPictures, 'O'},
    {MagicWallActive, F::MagicWall, E::MagicWall, L::NotLoaded, R::Rest, MagicWallActive, A::MagicWall, no, no, false, false, NoDirection, no, B::None, kActiveMagicWallPictures, 'M'},
    {MagicWallStone, F::MagicWall, E::MagicWall, L::NotLoaded, R::Release, MagicWallStone, A::MagicWall, no, no, false, false, NoDirection, no, B::None, kActiveMagicWallPictures, 'S'},
    {MagicWallDiamond, F::MagicWall, E::MagicWall, L::NotLoaded, R::Release, MagicWallDiamond, A::MagicWall, no, no, false, false, NoDirection, no, B::None, kActiveMagicWallPictures, 'D'},
    // Transient kinds: they exist only between the two passes of a step.
    {StoneMoved, F::Stone, E::Stone, L::NotLoaded, R::Rest, Stone, A::None, no, no, false, false, NoDirection, no, B::None, kNoPictures, 0},
    {DiamondMoved, F::Diamond, E::Diamond, L::NotLoaded, R::Rest, Diamond, A::Rotate, no, no, false, false, NoDirection, no, B::None, kNoPictures, 0},
    {LavaNew, F::Lava, E::Lava, L::NotLoaded, R::Rest, Lava, A::Mod6, no, no, false, false, NoDirection, no, B::None, kNoPictures, 0},
    {Vacated, F::Vacated, std::nullopt, L::NotLoaded, R::Rest, Hole, A::ClearFrame, no, no, false, false, NoDirection, no, B::None, kNoPictures, 0},
    {HeapOfDiamondMovedUp, F::HeapOfDiamond, E::HeapOfDiamond, L::NotLoaded, R::Rest, HeapOfDiamondUp, A::Mod6, no, no, false, false, Up, no, B::IntoDiamonds, kNoPictures, 0},
    {HeapOfDiamondMovedDown, F::HeapOfDiamond, E::HeapOfDiamond, L::NotLoaded, R::Rest, HeapOfDiamondDown, A::Mod6, no, no, false, false, Down, no, B::IntoDiamonds, kNoPictures, 0},
    {HeapOfDiamondMovedLeft, F::HeapOfDiamond, E::HeapOfDiamond, L::NotLoaded, R::Rest, HeapOfDiamondLeft, A::Mod6, no, no, false, false, Left, no, B::IntoDiamonds, kNoPictures, 0},
    {HeapOfDiamondMovedRight, F::HeapOfDiamond, E::HeapOfDiamond, L::NotLoaded, R::Rest, HeapOfDiamondRight, A::Mod6, no, no, false, false, Right, no, B::IntoDiamonds, kNoPictures, 0},
    {HeapOfHoleMovedUp, F::HeapOfHole, E::HeapOfHole, L::NotLoaded, R::Rest, HeapOfHoleUp, A::Mod6, no, no, false, false, Up, no, B::IntoHoles, kNoPictures, 0},
    {HeapOfHoleMovedDown, F::HeapOfHole, E::HeapOfHole, L::NotLoaded, R::Rest, HeapOfHoleDown, A::Mod6, no, no, false, false, Down, no, B::IntoHoles, kNoPictures, 0},
    {HeapOfHoleMovedLeft, F::HeapOfHole, E::HeapOfHole, L::NotLoaded, R::Rest, HeapOfHoleLeft, A::Mod6, no, no, false, false, Left, no, B::IntoHoles, kNoPictures, 0},
    {HeapOfHoleMovedRight, F::HeapOfHole, E::HeapOfHole, L::NotLoaded, R::Rest, HeapOfHoleRight, A::Mod6, no, no, false, false, Right, no, B::IntoHoles, kNoPictures, 0},
    {HeroVacated, F::Vacated, std::nullopt, L::NotLoaded, R::Rest, Hole, A::ClearFrame, no, no, false, false, NoDirection, no, B::None, kNoPictures, 0},
};
}  // namespace kind_rows
// clang-format on

inline constexpr std::span<const KindFacts> kKinds{kind_rows::kRows};

// Every kind code is below 200; an index over a byte finds a kind's row at once.
inline constexpr std::size_t kKindCodes = 256;

constexpr std::array<std::int16_t, kKindCodes> MakeKindIndex() {
  std::array<std::int16_t, kKindCodes> index{};
  index.fill(-1);
  for (std::size_t row = 0; row < kKinds.size(); ++row) {
    index[static_cast<std::size_t>(kKinds[row].kind)] = static_cast<std::int16_t>(row);
  }
  return index;
}
inline constexpr std::array<std::int16_t, kKindCodes> kKindIndex = MakeKindIndex();

// The index of a kind's row, -1 for a value that is no kind.
constexpr int RowOf(std::int32_t kind) {
  if (kind < 0 || static_cast<std::size_t>(kind) >= kKindCodes) return -1;
  return kKindIndex[static_cast<std::size_t>(kind)];
}

constexpr bool IsKind(std::int32_t kind) { return RowOf(kind) >= 0; }

// The row of a kind the rules wrote: only the world's own rules write kinds, so every kind there
// has a row.
constexpr const KindFacts& FactsOf(std::int32_t kind) {
  return kKinds[static_cast<std::size_t>(RowOf(kind))];
}

// The row of any value; nothing for a value that is no kind.
inline const KindFacts* FindKind(std::int32_t kind) { return IsKind(kind) ? &FactsOf(kind) : nullptr; }

constexpr bool IsTransient(std::int32_t kind) {
  return IsKind(kind) && FactsOf(kind).settlesAs != kind;
}

constexpr bool IsFamily(std::int32_t kind, Family family) {
  return IsKind(kind) && FactsOf(kind).family == family;
}

// The creatures in their lasting kinds, and in the kinds that mark them moved in this step.
constexpr bool IsHeapOfDiamond(std::int32_t kind) {
  return IsFamily(kind, Family::HeapOfDiamond) && !IsTransient(kind);
}
constexpr bool IsHeapOfHole(std::int32_t kind) {
  return IsFamily(kind, Family::HeapOfHole) && !IsTransient(kind);
}
constexpr bool IsCreature(std::int32_t kind) { return IsHeapOfDiamond(kind) || IsHeapOfHole(kind); }
constexpr bool IsMovedHeapOfDiamond(std::int32_t kind) {
  return IsFamily(kind, Family::HeapOfDiamond) && IsTransient(kind);
}
constexpr bool IsMovedHeapOfHole(std::int32_t kind) {
  return IsFamily(kind, Family::HeapOfHole) && IsTransient(kind);
}

// The rows agree with common's element table and with themselves.
constexpr bool KindRowsAgree() {
  for (std::size_t row = 0; row < kKinds.size(); ++row) {
    const KindFacts& facts = kKinds[row];
    if (RowOf(facts.kind) != static_cast<int>(row)) return false;  // one row per code
    if (!IsKind(facts.settlesAs) || IsTransient(facts.settlesAs)) return false;
    if (facts.moved != kNoKind && FactsOf(facts.moved).settlesAs != facts.kind) return false;
    if (facts.atLoad != LetterFrame::NotLoaded && !facts.element) return false;
    if ((facts.family == Family::HeapOfDiamond) != (facts.explodesInto == Blast::IntoDiamonds)) return false;
    if ((facts.family == Family::HeapOfHole) != (facts.explodesInto == Blast::IntoHoles)) return false;
  }
  for (const ElementInfo& element : kElements) {
    int loaded = 0;
    for (const KindFacts& facts : kKinds) loaded += facts.element == element.code && facts.atLoad != LetterFrame::NotLoaded;
    if (loaded != 1) return false;  // each letter makes exactly one kind
  }
  return true;
}
static_assert(KindRowsAgree());

}  // namespace quarrion::world
