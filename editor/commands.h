// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <Qt>

#include "common/elements.h"

namespace quarrion::editor {

// Everything the menus, the pop-up and the keys can ask the window to do.
enum class Command {
  NewLevels, LoadLevels, SaveLevels, SaveLevelsAs, LoadAndInsertLevel, SaveCurrentLevelAs, Exit,
  CopySelected, Paste, FillHole, FillSand, RandomStones50, RandomStones25, RandomStones10,
  CopyAllLevel, ClearLevel, Undo,
  VerifyLevel, VerifyAllLevels, FindSolution, TestCurrentLevel,
  About,
  ToggleOverview,  // the grid between its 32-pixel cells and the whole level at once
  PlaceSelected,  // Enter: the palette's element into the current cell
  Place,          // an element key: its element into the current cell
};

struct Action {
  Command command;
  Element element = Element::Hole;  // for Place only
  friend bool operator==(const Action&, const Action&) = default;
};

// The key handler's table: the action for a key pressed with exactly these modifiers (Shift, Ctrl
// and Alt must match; none means none of them). Digits count only on the main keyboard, not the
// keypad; letters act whatever Caps Lock says, since Qt reports letter keys by their capital.
std::optional<Action> ActionForKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace quarrion::editor
