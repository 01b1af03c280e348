// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/shell/screens/menu_pictures.h"
#include "game/shell/screens/screen_flow.h"
#include "game/shell/screens/screen_host.h"
#include "game/shell/screens/screen_state.h"
#include "game/shell/screens/timed_screens.h"

namespace quarrion::shell {

// The title, setup and start-level menus, each driven by its own timer (Timer1, Timer2, Timer3);
// at most one of them is enabled, and that is the menu the confirm keys act on. The menus share
// MenuCursor. A key acts once: after the poll has acted on a key nothing more is read until a
// key-up event clears KeyHeld.
class Menus {
 public:
  Menus(ScreenHost& host, ScreenState& state, ScreenFlow& flow, ScreenTimers& timers)
      : host_(host), state_(state), flow_(flow), timers_(timers) {}

  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();

  void PollMenuKeys();
  void ConfirmMenuItem();  // acts on the menu whose timer is enabled
  void EnterSetup();
  void LeaveSetup();
  void OpenStartLevelMenu();
  void ShowCredits();

  // Each menu's confirm, and the setup menu's Escape.
  void ConfirmTitleItem();
  void ConfirmStartLevelItem();
  void ConfirmSetupItem();
  void EscapeSetup();

 private:
  void DrawTitle();
  void DrawSetup();
  void DrawSetupRow(int cursor, bool highlighted);
  std::optional<PlacedPicture> SetupValue(int cursor) const;
  void DrawStartLevel();
  void DrawTiledBackground();
  // Up and down move the cursor with a click, wrapping round `items`.
  void MoveCursorUpDown(int items);
  int& MenuDirection();

  ScreenHost& host_;
  ScreenState& state_;
  ScreenFlow& flow_;
  ScreenTimers& timers_;
};

// A menu as a timed screen: its tick, confirm and Escape are handlers of Menus.
class MenuScreen final : public TimedScreen {
 public:
  using Handler = void (Menus::*)();
  MenuScreen(Menus& menus, Handler tick, Handler confirm, Handler escape = nullptr)
      : menus_(menus), tick_(tick), confirm_(confirm), escape_(escape) {}

  void Tick() override { (menus_.*tick_)(); }
  void Confirm() override { (menus_.*confirm_)(); }
  void Escape() override {
    if (escape_) (menus_.*escape_)();
  }

 private:
  Menus& menus_;
  Handler tick_;
  Handler confirm_;
  Handler escape_;
};

}  // namespace quarrion::shell
