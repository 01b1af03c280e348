// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/menu_table.h"

#include <array>

namespace quarrion::editor {
namespace {

// Holds the menu bar and the grid's pop-up as constant tables. MenuBarMenus and PopUpCaptions
// return spans over these arrays, which live as long as the program, so nothing is copied or
// freed. A separator carries a command only because MenuItem has a field for one; code that walks
// the items must test for the caption "-" before it uses the command.
constexpr MenuItem Separator() { return {"-", "", Command::About}; }

// The array size counts separators too: seven items and two separators make nine. Too small a size
// does not compile, but too large a one leaves blank items at the end.
constexpr std::array<MenuItem, 9> kFileMenu{{
    {"New levels     Ctrl+F5", "Newlevels1", Command::NewLevels},
    {"Load levels     Ctrl+F3", "Loadlevels1", Command::LoadLevels},
    {"Save levels     Ctrl+F2", "Savelevels1", Command::SaveLevels},
    {"Save levels as...", "Savelevelsas1", Command::SaveLevelsAs},
    Separator(),
    {"Load and insert level", "Loadandinsertinsertlevel1", Command::LoadAndInsertLevel},
    {"Save current level as...", "Savecurrentlevelas1", Command::SaveCurrentLevelAs},
    Separator(),
    {"Exit     Alt+X", "Exit1", Command::Exit},
}};

// The shortcuts here are only text; the keys are matched in key_table.cpp. Object names need not
// resemble their captions: "Undo1" is the copy item and "Undo2" the undo item.
constexpr std::array<MenuItem, 13> kEditMenu{{
    {"Copy selected     Ctrl+C", "Undo1", Command::CopySelected},
    {"Paste           Ctrl+V", "Redo1", Command::Paste},
    Separator(),
    {"Paste selected HOLE     Ctrl+H", "Pasteselectedhole1", Command::FillHole},
    {"Paste selected SAND     Ctrl+S", "PasteselectedSAND1", Command::FillSand},
    {"Paste selected random STONE (50%)     Ctrl+5 ", "PasteselectedrandomSTONE501", Command::RandomStones50},
    {"Paste selected random STONE (25%)      Ctrl+2", "PasteselectedrandomSTONE251", Command::RandomStones25},
    {"Paste selected random STONE (10%)      Ctrl+1", "PasteselectedrandomSTONE101", Command::RandomStones10},
    Separator(),
    {"Copy all level     Ctrl+A", "Copyalllevel1", Command::CopyAllLevel},
    {"Clear level     Ctrl+Delete", "Clearlevel1", Command::ClearLevel},
    Separator(),
    {"Undo     Ctrl+Z", "Undo2", Command::Undo},
}};

constexpr std::array<MenuItem, 4> kToolsMenu{{
    {"Verifycation level     Ctrl+F8", "Verifycationlevel1", Command::VerifyLevel},
    {"Verifycation all levels     F8", "Verifycationlevels1", Command::VerifyAllLevels},
    {"Find a solution     Ctrl+F9", "Findasolution1", Command::FindSolution},
    {"Test current level    F9", "Testcurrentlevel1", Command::TestCurrentLevel},
}};

constexpr std::array<MenuItem, 1> kHelpMenu{{
    {"About", "About1", Command::About},
}};

constexpr std::array<MenuItem, 1> kViewMenu{{
    {"Whole level overview     F4", "Overview1", Command::ToggleOverview, true},
}};

// The menus the editor adds come after the four it has always had.
constexpr std::array<MenuDefinition, 5> kMenuBar{{
    {"File", kFileMenu},
    {"Edit", kEditMenu},
    {"Tools", kToolsMenu},
    {"Help", kHelpMenu},
    {"View", kViewMenu},
}};

// The position is the element code, so captions may be reworded but not reordered. The palette
// bar's order is different: there Tobbin comes before the exit.
constexpr std::array<std::string_view, kElementCount> kPopUp{
    "Inser Hole",   "Insert Sand",         "Insert Granite",     "Insert Wall",
    "Insert Stone", "Insert Diamond",      "Insert Heap of diamond", "Insert Heap of hole",
    "Insert Lava",  "Insert Magic wall",   "Insert Exit",        "Insert Tobbin",
};

}  // namespace

std::span<const MenuDefinition> MenuBarMenus() { return kMenuBar; }
std::span<const std::string_view> PopUpCaptions() { return kPopUp; }

}  // namespace quarrion::editor
