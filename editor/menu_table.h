// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "editor/commands.h"

namespace quarrion::editor {

// One item of a menu: its caption (the shortcut text is part of it, spaces included), the name of
// its action object and what it does. A caption of "-" is a separator.
struct MenuItem {
  std::string_view caption;
  std::string_view objectName;
  Command command;
  bool checkable = false;  // a toggle that shows whether it is on
};

struct MenuDefinition {
  std::string_view title;
  std::span<const MenuItem> items;
};

// The menu bar, left to right.
std::span<const MenuDefinition> MenuBarMenus();

// The grid's pop-up, element codes 0 to 11 in order.
std::span<const std::string_view> PopUpCaptions();

}  // namespace quarrion::editor
