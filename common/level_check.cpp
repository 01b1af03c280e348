// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_check.h"

namespace quarrion {
namespace {

// Scans a level in a fixed order and reports the first rule broken: top row, bottom row, side
// columns, then the counts of the inner cells. Positions are zero-based, so the last corner reads
// "Position 39 19".
std::string Position(int x, int y) {
  return "Position " + std::to_string(x) + " " + std::to_string(y);
}

}  // namespace

std::optional<std::string> CheckLevel(const LevelRecord& level) {
  const int right = kCaveWidth - 1;
  const int bottom = kCaveHeight - 1;
  for (int x = 0; x <= right; ++x) {
    if (level.at(x, 0) != Element::Granite) return Position(x, 0);
  }
  for (int x = 0; x <= right; ++x) {
    if (level.at(x, bottom) != Element::Granite) return Position(x, bottom);
  }
  // The corners were covered by the two rows, so the sides start at 1 and stop before bottom.
  for (int y = 1; y < bottom; ++y) {
    if (level.at(0, y) != Element::Granite) return Position(0, y);
    if (level.at(right, y) != Element::Granite) return Position(right, y);
  }
  int exits = 0;
  int tobbins = 0;
  for (int x = 1; x < right; ++x) {
    for (int y = 1; y < bottom; ++y) {
      exits += level.at(x, y) == Element::Exit;
      tobbins += level.at(x, y) == Element::Tobbin;
    }
  }
  if (exits == 0) return "Exit not found";
  if (tobbins != 1) return "Tobbin must be 1";
  return std::nullopt;
}

}  // namespace quarrion
