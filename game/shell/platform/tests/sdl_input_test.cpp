// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/platform/tests/sdl_test_support.h"
#include "game/shell/platform/tests/virtual_pad.h"
#include "game/shell/platform/virtual_keys.h"

namespace quarrion::platform {
namespace {

// Turns each call into a short text, so a test can compare the whole sequence at once: key 65 with
// shift gives "down 65S". The release leaves the shift flag out. Idle returns false to report no
// unfinished work.
struct KeyRecorder : WindowHandler {
  void KeyDown(int key, bool shift) override { log.push_back("down " + std::to_string(key) + (shift ? "S" : "")); }
  void KeyUp(int key, bool) override { log.push_back("up " + std::to_string(key)); }
  bool Idle() override { return false; }
  void Closing() override { log.push_back("closing"); }
  void ToggleFullScreenRequested() override { log.push_back("toggle"); }
  std::vector<std::string> log;
};

// Runs the window's loop for about `ms` at a time, so queued events reach the handler.
class LoopRunner {
 public:
  LoopRunner(SdlPlatform& p, int ms) : p_(p), stop_(ms) {
    // The callback captures this, so a runner must stay where it was built and must not be copied
    // or moved.
    stop_.SetOnTimer([this] { p_.window->Quit(0); });
    p_.window->AddTimer(stop_);
  }
  void Run(WindowHandler& handler) {
    // Enabling starts a fresh interval for each run. The timer is switched off again afterwards
    // because it would otherwise keep repeating and could quit a later loop early.
    stop_.SetEnabled(true);
    p_.window->Run(handler);
    stop_.SetEnabled(false);
  }

 private:
  SdlPlatform& p_;
  Timer stop_;
};

// A pad is read only while the game's window has the focus; the headless window never gets it.
std::unique_ptr<SdlPlatform> StartWithPad() {
  // Set before the platform starts, so that SDL finds the value when its joystick code looks for
  // it.
  setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  return StartHeadless("dummy");
}

TEST(SdlInput, PadButtonsGiveTheKeysStatesAndEvents) {
  auto p = StartWithPad();
  ASSERT_NE(p, nullptr);
  LoopRunner loop(*p, 30);
  VirtualPad pad;
  Input& input = *p->input;
  input.Update();  // opens the new pad
  struct Case {
    SDL_GameControllerButton button;
    InputState state;
    int key;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, InputState::kUp, vk::kUp},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, InputState::kDown, vk::kDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, InputState::kLeft, vk::kLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, InputState::kRight, vk::kRight},
      {SDL_CONTROLLER_BUTTON_A, InputState::kButton1, vk::kSpace},
      {SDL_CONTROLLER_BUTTON_START, InputState::kButton2, vk::kEnter},
      {SDL_CONTROLLER_BUTTON_B, InputState::kButton3, vk::kEscape},
      {SDL_CONTROLLER_BUTTON_BACK, InputState::kButton3, vk::kEscape},
      {SDL_CONTROLLER_BUTTON_X, InputState::kButton5, 'P'},
      {SDL_CONTROLLER_BUTTON_Y, InputState::kButton6, 'I'},
  };
  // Each button is checked along both paths: the state polled through Input and the key events
  // sent to the handler. The X row, for example, must set kButton5 and log exactly "down 80", "up
  // 80", as 'P' is 80.
  for (const Case& c : cases) {
    // A new recorder for each case keeps the log down to this button's own pair. The exact
    // comparison also rules out repeated key downs while the button is held.
    KeyRecorder handler;
    pad.Button(c.button, true);
    loop.Run(handler);
    input.Update();
    EXPECT_TRUE(input.Down(c.state)) << "button " << c.button;
    pad.Button(c.button, false);
    loop.Run(handler);
    input.Update();
    EXPECT_FALSE(input.Down(c.state)) << "button " << c.button;
    EXPECT_EQ(handler.log, (std::vector<std::string>{"down " + std::to_string(c.key), "up " + std::to_string(c.key)}))
        << "button " << c.button;
  }
}

TEST(SdlInput, StickActsAsArrowsAndRemovedPadStatesWaitForRelease) {
  auto p = StartWithPad();
  ASSERT_NE(p, nullptr);
  LoopRunner loop(*p, 30);
  VirtualPad pad;
  Input& input = *p->input;
  input.Update();
  KeyRecorder handler;
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  loop.Run(handler);
  input.Update();
  EXPECT_TRUE(input.Down(InputState::kLeft));
  // 5000 lies on the right-hand side of the axis, so the exact log below also shows that a small
  // push to the other side sends no right arrow.
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 5000);  // back inside the dead zone
  loop.Run(handler);
  input.Update();
  EXPECT_FALSE(input.Down(InputState::kLeft));
  EXPECT_EQ(handler.log, (std::vector<std::string>{"down 37", "up 37"}));

  // As a blocking screen polls: pump, then read.
  auto pumpAndRead = [&] {
    // The order matters: the pump takes in the pad's events, Update brings the polled states up to
    // date, and only then is the button read.
    p->window->PumpEvents();
    input.Update();
    return input.Down(InputState::kButton1);
  };
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  ASSERT_TRUE(pumpAndRead());
  // Remove takes effect while the button is physically down, so the next poll must not bring the
  // state back from the pad.
  input.Remove(InputState::kButton1);
  EXPECT_FALSE(pumpAndRead()) << "still held: stays removed";
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  // The release gets a poll of its own, so that Input sees the button up before the next press;
  // that is what ends the removal.
  EXPECT_FALSE(pumpAndRead());
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(pumpAndRead()) << "a new press acts";
}

// Builds a key event as SDL would queue it. The scancode is looked up from the keycode, and fields
// not set here stay zero.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = mod;
  return e;
}

TEST(SdlWindow, KeysBecomeVirtualKeysAndAltEnterOnlySwitchesTheScreen) {
  auto p = StartHeadless("dummy");
  ASSERT_NE(p, nullptr);
  LoopRunner loop(*p, 20);
  // The field event is the first log entry expected for the press, and enterState tells whether
  // kButton2 must be down once the press has been dispatched.
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    std::string event;
    bool enterState;
  } cases[] = {
      {SDLK_a, KMOD_LSHIFT, "down 65S", false},
      {SDLK_z, KMOD_NONE, "down 90", false},
      {SDLK_7, KMOD_NONE, "down 55", false},
      {SDLK_KP_7, KMOD_NONE, "down 103", false},
      {SDLK_BACKSPACE, KMOD_NONE, "down 8", false},
      {SDLK_F5, KMOD_NONE, "down 116", false},
      {SDLK_CAPSLOCK, KMOD_CAPS, "down 20", false},
      {SDLK_AUDIOPLAY, KMOD_NONE, "down 255", false},  // no code of its own, still a key
      {SDLK_RETURN, KMOD_NONE, "down 13", true},
      {SDLK_RETURN, KMOD_LALT, "toggle", false},
  };
  for (const Case& c : cases) {
    KeyRecorder handler;
    SDL_Event down = KeyEvent(SDL_KEYDOWN, c.key, c.mod);
    SDL_PushEvent(&down);
    // The event is still in SDL's queue here, and Update alone must not reveal it. This keeps the
    // polled state in step with the key events the window has handed out.
    p->input->Update();
    EXPECT_FALSE(p->input->Down(InputState::kButton2)) << "not before its event is dispatched";
    loop.Run(handler);
    p->input->Update();
    // Plain Enter sets the state, but Alt+Enter must leave it clear, so switching the screen does
    // not also act as a button press in the game.
    EXPECT_EQ(p->input->Down(InputState::kButton2), c.enterState) << c.event;
    // Stops the test on an empty log, since calling front() on an empty vector is undefined.
    ASSERT_FALSE(handler.log.empty()) << c.event;
    EXPECT_EQ(handler.log.front(), c.event);
    SDL_Event up = KeyEvent(SDL_KEYUP, c.key, c.mod);
    SDL_PushEvent(&up);
    // The release goes to a separate recorder and is dispatched before the next case. Without it
    // the plain Enter row would leave kButton2 down, and the Alt+Enter row would fail its first
    // check.
    KeyRecorder rest;
    loop.Run(rest);
    p->input->Update();
  }
}

TEST(SdlWindow, ScaleSetsTheClientAreaAndCloseRunsOnce) {
  auto p = StartHeadless("dummy");
  ASSERT_NE(p, nullptr);
  // The scale is kept within 1 to 4: asking for 9 gives 4, and asking for 0 gives 1.
  for (auto [asked, got] : {std::pair{2, 2}, {9, 4}, {0, 1}}) {
    p->window->SetScale(asked);
    EXPECT_EQ(p->window->Scale(), got);
  }
  p->window->SetScale(2);
  // SDL numbers windows from 1. The size check is skipped if no window has that number; otherwise
  // scale 2 must give 1280 by 960, that is 640 by 480 doubled.
  SDL_Window* w = SDL_GetWindowFromID(1);
  if (w != nullptr) {
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 960);
  }
  KeyRecorder handler;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(p->window->Run(handler), 0);
  // The quit event has already run Closing inside the loop, so this explicit Close must not add a
  // second "closing" to the log.
  p->window->Close();
  EXPECT_EQ(handler.log, (std::vector<std::string>{"closing"}));
}

}  // namespace
}  // namespace quarrion::platform
