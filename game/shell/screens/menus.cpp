// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/menus.h"

#include "common/direction.h"
#include "game/shell/platform/direction_keys.h"
#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/input.h"
#include "game/shell/platform/timer.h"
#include "game/world/sound_numbers.h"
#include "game/world/world.h"
#include "game/shell/screens/credits.h"
#include "game/shell/screens/full_screen_choice.h"
#include "game/shell/screens/key_line.h"
#include "game/shell/screens/menu_pictures.h"
#include "game/shell/screens/screen_drawing.h"
#include "game/shell/screens/wipes.h"

namespace quarrion::shell {
namespace {

// The menus borrow two of the cave's effects.
constexpr int kCursorSound = world::sound::kStartsToFall;
constexpr int kConfirmSound = world::sound::kDiamondLands;
constexpr int kExitPauseMs = 200;
constexpr int kExitSetupPauseMs = 50;

enum TitleItem { kPlayGame = 1, kSetup, kCredits, kExit };
// These numbers are MenuCursor values and follow the order of kSetupItems; the switch rows must
// also agree with kMusicRow to kFullScreenRow, 3 to 5.
enum SetupItem { kLevels = 1, kSpeedGame, kMusic, kSoundItem, kFullScreenItem, kExitSetup };
enum StartLevelItem { kLevel1 = 1, kLevel10, kDemo };

// Takes back all three buttons, whichever was pressed, so that one press is not acted on a second
// time by a later check or by the menu it has just opened.
void RemoveConfirmKeys(platform::Input& input) {
  for (const platform::InputState state : {platform::InputState::kButton1,
                                           platform::InputState::kButton2,
                                           platform::InputState::kButton3}) {
    input.Remove(state);
  }
}

// Gives null for a cursor of 0 or past the last row, so the drawing code leaves out the highlight
// instead of reading outside the array.
const MenuItemPictures* ItemUnder(std::uint8_t cursor, const auto& items) {
  return cursor >= 1 && cursor <= items.size() ? &items[cursor - 1] : nullptr;
}

}  // namespace

int& Menus::MenuDirection() { return host_.world().state().MenuDirection; }

void Menus::PollMenuKeys() {
  // Cleared before the KeyHeld test, so a key that stays down gives its direction in one poll only
  // and the cursor moves one row per press.
  MenuDirection() = NoDirection;
  host_.world().state().Grab = 0;
  if (state_.KeyHeld != 0) return;
  platform::Input& input = host_.input();
  input.Update();
  // The loop does not stop at the first key found: with several direction keys down, the last one
  // in kDirectionKeys wins.
  for (const platform::DirectionKey& key : platform::kDirectionKeys) {
    if (input.Down(key.state)) {
      MenuDirection() = key.direction;
      state_.KeyHeld = -1;
    }
  }
  // The tick handlers move the cursor after this poll, so a confirm acts on the row where the
  // cursor stood before a direction pressed in the same tick.
  if (input.Down(platform::InputState::kButton1) || input.Down(platform::InputState::kButton2)) {
    ConfirmMenuItem();
    RemoveConfirmKeys(input);
    state_.KeyHeld = -1;
  }
  // Escape means something only in the setup menu.
  if (input.Down(platform::InputState::kButton3)) {
    if (TimedScreen* screen = timers_.Current()) screen->Escape();
  }
}

// For a menu, the current screen is a MenuScreen, which calls back into the confirm handler of
// Menus it was built with. With no current screen nothing happens.
void Menus::ConfirmMenuItem() {
  if (TimedScreen* screen = timers_.Current()) screen->Confirm();
}

void Menus::EscapeSetup() {
  RemoveConfirmKeys(host_.input());
  LeaveSetup();
}

void Menus::ConfirmTitleItem() {
  switch (state_.MenuCursor) {
    case kPlayGame:
      host_.PlaySound(kConfirmSound);
      OpenStartLevelMenu();
      break;
    case kSetup:
      host_.PlaySound(kConfirmSound);
      EnterSetup();
      break;
    case kCredits:
      host_.PlaySound(kConfirmSound);
      ShowCredits();
      break;
    case kExit:
      host_.PlaySound(kConfirmSound);
      // The pause gives the click time to be heard before the window closes.
      WaitKeepingInput(host_, kExitPauseMs);
      host_.CloseMainWindow();
      break;
    default:
      break;
  }
}

void Menus::ConfirmStartLevelItem() {
  // Indexed by item - 1: cursor 1 starts level 1, cursor 2 level 10, and cursor 3, the demo, level
  // 1 again. The range check below must stay ahead of this lookup.
  static constexpr int kStartLevels[] = {1, 10, 1};
  const int item = state_.MenuCursor;
  if (item < kLevel1 || item > kDemo) return;
  host_.PlaySound(kConfirmSound);
  // The demo mark and the level number are both set before StartGame is called, so that the game
  // starts with them in place.
  if (item == kDemo) state_.DemoMode = -1;
  host_.world().state().LevelNumber = kStartLevels[item - 1];
  flow_.StartGame();
}

void Menus::ConfirmSetupItem() {
  switch (state_.MenuCursor) {
    case kLevels:
      host_.SwitchToNextSet();  // plays its own sound
      break;
    case kSpeedGame: {
      // 1, 2, 3, 1, ...; a speed outside 1..3 (an edited settings file) also comes back to 1.
      const int speed = host_.Speed() + 1;
      host_.SetSpeed(speed >= 1 && speed <= 3 ? speed : 1);
      host_.PlaySound(kConfirmSound);
      break;
    }
    case kMusic:
      // The xor swaps 0 and 1. Only 1 counts as on, here and in the drawn value, so any other
      // setting pauses the music and shows OFF.
      host_.SetMidi(host_.Midi() ^ 1);
      host_.PlaySound(kConfirmSound);
      if (host_.Midi() == 1) {
        host_.ResumeMusic();
      } else {
        host_.PauseMusic();
      }
      break;
    case kSoundItem:
      // Switched first, so the click is heard only when sound was switched on.
      host_.SetSound(host_.Sound() ^ 1);
      host_.PlaySound(kConfirmSound);
      break;
    case kFullScreenItem:
      ChooseFullScreen(host_);
      break;
    case kExitSetup:
      host_.PlaySound(kConfirmSound);
      WaitKeepingInput(host_, kExitSetupPauseMs);
      LeaveSetup();
      break;
    default:
      break;
  }
}

void Menus::EnterSetup() {
  // The title is left before the wipe and setup entered after it, so neither menu is the active
  // one meanwhile. The cursor is shared, so it is reset in between; otherwise setup would open on
  // row 2, where SETUP stood in the title.
  timers_.screen(kTitleTimer).Leave();
  CircleWipe(host_);
  state_.MenuCursor = 1;
  timers_.screen(kSetupTimer).Enter();
}

void Menus::LeaveSetup() {
  timers_.screen(kSetupTimer).Leave();
  CircleWipe(host_);
  // Puts the title's cursor on PLAY GAME; without it the cursor would keep the value 6 of EXIT
  // SETUP, which is no title row.
  state_.MenuCursor = 1;
  timers_.screen(kTitleTimer).Enter();
}

void Menus::OpenStartLevelMenu() {
  // No cursor reset is needed here: the title's PLAY GAME row calls this with the cursor at 1,
  // which is also kLevel1.
  timers_.screen(kTitleTimer).Leave();
  timers_.screen(kStartLevelTimer).Enter();
}

// The title resumes with the cursor still on CREDITS.
void Menus::ShowCredits() {
  timers_.screen(kTitleTimer).Leave();
  CircleWipe(host_);
  ScrollCredits(host_);
  CircleWipe(host_);
  timers_.screen(kTitleTimer).Enter();
}

void Menus::MoveCursorUpDown(int items) {
  if (MenuDirection() == Up) {
    --state_.MenuCursor;
    // The direction is used up with the move, so nothing that reads it later in this tick moves
    // again.
    MenuDirection() = NoDirection;
    host_.PlaySound(kCursorSound);
  } else if (MenuDirection() == Down) {
    ++state_.MenuCursor;
    MenuDirection() = NoDirection;
    host_.PlaySound(kCursorSound);
  }
  // The move itself may step one outside the rows and is put right here. With four items, up from
  // 1 gives 0 and then 4, and down from 4 gives 5 and then 1. The cursor is unsigned, so 0 must be
  // caught before another step down wraps it to 255.
  if (state_.MenuCursor == 0) state_.MenuCursor = static_cast<std::uint8_t>(items);
  if (state_.MenuCursor == items + 1) state_.MenuCursor = 1;
}

void Menus::Timer1Timer() {
  if (host_.FullScreen() == 1 && state_.FullScreenApplied == 0) {
    // Marked before the switch, so the saved full-screen setting is applied once and later ticks
    // do not repeat it.
    state_.FullScreenApplied = -1;
    host_.SwitchFullScreen();
  }
  if (state_.TestRun == kTestRunOn) flow_.ShowTestRunWait();
  if (state_.ScreenMode != kScreenMenus || !host_.dxDraw().CanDraw()) return;
  DrawTitle();
  // Until the title counts as shown it is drawn but takes no keys.
  if (!host_.TitleShown()) return;
  PollMenuKeys();
  MoveCursorUpDown(static_cast<int>(kTitleItems.size()));
}

void Menus::Timer2Timer() {
  if (!host_.dxDraw().CanDraw()) return;
  // Drawing comes before the keys, so a moved cursor or a changed value appears with the next
  // tick.
  DrawSetup();
  PollMenuKeys();
  MoveCursorUpDown(static_cast<int>(kSetupItems.size()));
}

void Menus::Timer3Timer() {
  if (!host_.dxDraw().CanDraw()) return;
  DrawStartLevel();
  PollMenuKeys();
  // Left and right click even at the ends, where the cursor stays.
  if (MenuDirection() == Left) {
    --state_.MenuCursor;
    host_.PlaySound(kCursorSound);
  } else if (MenuDirection() == Right) {
    ++state_.MenuCursor;
    host_.PlaySound(kCursorSound);
  }
  // The ends hold instead of wrapping: left from 1 gives 0 and is set back to 1, right from 3
  // gives 4 and is set back to 3.
  if (state_.MenuCursor == 0) state_.MenuCursor = kLevel1;
  if (state_.MenuCursor == kDemo + 1) state_.MenuCursor = kDemo;
}

void Menus::DrawTiledBackground() {
  ClearScreen(host_);
  // Ten columns of 64 pixels span the 640 of the width; eight rows reach 512, so the last one runs
  // past the bottom edge at 480.
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 8; ++j) {
      DrawPicture(host_, kBackgroundTile, kBackgroundTileSize * i, kBackgroundTileSize * j);
    }
  }
}

void Menus::DrawTitle() {
  DrawTiledBackground();
  // Must follow the background: the scratched tile at x = 576 = 9 * 64 replaces the plain one in
  // the top right corner.
  for (const PlacedPicture& p : {kScratchedTile, kTitleWord, kTitleLogo}) DrawPicture(host_, p.picture, p.x, p.y);
  for (const MenuItemPictures& item : kTitleItems) {
    DrawPicture(host_, item.normal.picture, item.normal.x, item.normal.y);
  }
  if (const MenuItemPictures* item = ItemUnder(state_.MenuCursor, kTitleItems)) {
    DrawPicture(host_, item->highlighted.picture, item->highlighted.x, item->highlighted.y);
  }
  DrawKeyLine(host_.dxDraw(), host_.input().PadAttached());
  Present(host_);
}

// The value beside a setup row (speed, or ON/OFF), in its normal picture; none for the other rows
// and for a speed without a picture.
std::optional<PlacedPicture> Menus::SetupValue(int cursor) const {
  // The cursor must be 1..6, as it is not checked here; DrawSetup passes only such rows.
  const int y = kSetupItems[cursor - 1].normal.y;
  if (cursor == kSpeedGame) {
    const int speed = host_.Speed();
    if (speed < 1 || speed > 3) return std::nullopt;
    return PlacedPicture{kSpeedValuePicture[speed - 1], kSpeedValueX, y};
  }
  // In the order of the rows from kMusic on, since it is indexed by cursor - kMusic: the sound
  // row, 4, reads element 1.
  const int setting[] = {host_.Midi(), host_.Sound(), host_.FullScreen()};
  for (const SwitchRow& row : kSwitchRows) {
    if (row.cursor != cursor) continue;
    const int on = setting[cursor - kMusic];
    return PlacedPicture{on == 1 ? kOnPicture : kOffPicture, row.valueX, y};
  }
  return std::nullopt;
}

// Highlighted rows show the highlighted value picture too, one index above the normal one.
void Menus::DrawSetupRow(int cursor, bool highlighted) {
  const MenuItemPictures& item = kSetupItems[cursor - 1];
  const PlacedPicture& word = highlighted ? item.highlighted : item.normal;
  DrawPicture(host_, word.picture, word.x, word.y);
  if (const std::optional<PlacedPicture> value = SetupValue(cursor)) {
    // For speed 2 this draws picture 118, or 119 on the highlighted row.
    DrawPicture(host_, value->picture + (highlighted ? 1 : 0), value->x, value->y);
  }
}

void Menus::DrawSetup() {
  DrawTiledBackground();
  for (int cursor = 1; cursor <= static_cast<int>(kSetupItems.size()); ++cursor) {
    DrawSetupRow(cursor, false);
  }
  // Drawn after all the normal rows, so the highlighted word and value lie on top. The test also
  // keeps a cursor outside the rows from being used as an index.
  if (ItemUnder(state_.MenuCursor, kSetupItems)) DrawSetupRow(state_.MenuCursor, true);
  // One line for each y in kSetLineY, in the same order; the loop runs over kSetLineY, so the two
  // must keep the same length.
  const std::string lines[] = {host_.CurrentSetName(), host_.SetDescription(), host_.SetAuthor()};
  for (std::size_t i = 0; i < kSetLineY.size(); ++i) DrawCentredText(host_, lines[i], kSetLineY[i]);
  Present(host_);
}

void Menus::DrawStartLevel() {
  ClearScreen(host_);
  DrawPicture(host_, kSelectStartLevel.picture, kSelectStartLevel.x, kSelectStartLevel.y);
  const int cursor = state_.MenuCursor;
  if (cursor >= kLevel1 && cursor <= kDemo) {
    // Each strip is a whole row of choices with one word highlighted, so a single picture is
    // drawn: cursor 2 takes picture 93.
    DrawPicture(host_, kStartLevelStrips[cursor - 1], kStartLevelStripX, kStartLevelStripY);
  }
  // Drawn before Present, because DrawKeyLine writes to the back surface only.
  DrawKeyLine(host_.dxDraw(), host_.input().PadAttached());
  Present(host_);
}

}  // namespace quarrion::shell
