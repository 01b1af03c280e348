// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "elements.h"

namespace quarrion {

inline constexpr int kCaveWidth = 40;
inline constexpr int kCaveHeight = 20;
inline constexpr int kCellCount = kCaveWidth * kCaveHeight;
inline constexpr int kLevelsPerSet = 20;
inline constexpr int kLevelBlockLines = 22;
inline constexpr int kLevelSetLines = kLevelsPerSet * kLevelBlockLines;  // 440
inline constexpr int kMaxNameLength = 20;
inline constexpr int kMaxSetTextLength = 30;  // description and author

// One level as the editor holds it. Cells are stored column by column (index x * 20 + y), as both
// programs keep them; the file stores them row by row.
struct LevelRecord {
  std::string name;
  int time = 20;      // 20..250
  int cost = 1;       // 1..25
  int costBonus = 1;  // 1..30
  int required = 1;   // 1..99
  std::array<Element, kCellCount> cells{};

  Element& at(int x, int y) { return cells[static_cast<std::size_t>(x * kCaveHeight + y)]; }
  Element at(int x, int y) const { return cells[static_cast<std::size_t>(x * kCaveHeight + y)]; }

  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

// The 20 levels of one set with the set's two texts.
struct LevelSet {
  std::array<LevelRecord, kLevelsPerSet> levels{};  // level n is levels[n - 1]
  std::string description;
  std::string author;

  friend bool operator==(const LevelSet&, const LevelSet&) = default;
};

// A fresh level n as a new editor document has it: a granite ring around sand, time 20, every
// other number 1, named "NONAME" and n.
LevelRecord NewLevel(int n);

// A fresh document: twenty new levels and the default description and author.
LevelSet NewLevelSet();

inline constexpr std::string_view kDefaultDescription = "This levels...";
inline constexpr std::string_view kDefaultAuthor = "Created this levels by ...";

}  // namespace quarrion
