// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/scramble_codec.h"
#include "game/shell/tests/sdl_game.h"

namespace quarrion::shell {
namespace {

// Pushes Alt+Enter into SDL's own event queue and checks that the screen, the running setting and
// the saved file follow it together. The events are only queued here; the window acts on them when
// RunFor runs its loop, so a run follows each push. The window's place is recorded before the
// first switch and compared after the second.
void PushAltEnter() {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&e);
  }
}

SDL_Rect Placement(SDL_Window* window) {
  SDL_Rect r{};
  SDL_GetWindowPosition(window, &r.x, &r.y);
  SDL_GetWindowSize(window, &r.w, &r.h);
  return r;
}

using FullScreen = SdlGame;

TEST_F(FullScreen, AltEnterIsTheFullScreenChoiceAndLeavingPutsTheWindowBackWhereItWas) {
  ASSERT_TRUE(window_->FormCreate());
  RunFor(100);
  SDL_Window* sdlWindow = sdl_->sdlWindow();
  SDL_SetWindowPosition(sdlWindow, 123, 77);  // moved away from the centre by the player
  const SDL_Rect before = Placement(sdlWindow);
  // Proves that the move took effect; without it the comparison after leaving full screen would
  // show little.
  ASSERT_EQ(before.x, 123);
  ASSERT_EQ(before.w, 640);

  PushAltEnter();
  RunFor(100);
  EXPECT_TRUE(sdl_->window->FullScreen());
  EXPECT_EQ(window_->FullScreen(), 1);  // the setting follows the screen

  PushAltEnter();
  RunFor(100);
  EXPECT_FALSE(sdl_->window->FullScreen());
  EXPECT_EQ(window_->FullScreen(), 0);
  const SDL_Rect after = Placement(sdlWindow);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.w, before.w);
  EXPECT_EQ(after.h, before.h);

  PushAltEnter();  // and the value saved at close is the one shown
  RunFor(100);
  window_->FormClose();
  const Expected<LineList> saved = LoadDecoded(dir_ / "game" / "setload.qrn");
  ASSERT_TRUE(saved.ok());
  ASSERT_GE(saved->size(), 2u);
  EXPECT_EQ((*saved)[1], "FullScreen:1");
}

}  // namespace
}  // namespace quarrion::shell
