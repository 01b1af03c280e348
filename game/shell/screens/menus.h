#pragma once

#include <optional>

#include "game/shell/screens/menu_pictures.h"
#include "game/shell/screens/screen_flow.h"
#include "game/shell/screens/screen_host.h"
#include "game/shell/screens/screen_state.h"

namespace quarrion::shell {

// The title, setup and start-level menus, each driven by its own timer (Timer1, Timer2, Timer3);
// at most one of them is enabled, and that is the menu the confirm keys act on. The menus share
// MenuCursor. A key acts once: after the poll has acted on a key nothing more is read until a
// key-up event clears KeyHeld.
class Menus {
 public:
  Menus(ScreenHost& host, ScreenState& state, ScreenFlow& flow)
      : host_(host), state_(state), flow_(flow) {}

  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();

  void PollMenuKeys();
  void ConfirmMenuItem();
  void EnterSetup();
  void LeaveSetup();
  void OpenStartLevelMenu();
  void ShowCredits();

 private:
  void ConfirmTitleItem();
  void ConfirmStartLevelItem();
  void ConfirmSetupItem();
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
};

}  // namespace quarrion::shell
