// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/level_intro.h"

#include <string>

#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/image_list.h"
#include "game/shell/platform/input.h"
#include "game/world/sound_numbers.h"
#include "game/world/world.h"
#include "game/shell/screens/key_line.h"
#include "game/shell/screens/screen_drawing.h"
#include "game/shell/screens/screen_state.h"
#include "game/shell/screens/sprite_font.h"

namespace quarrion::shell {
namespace {

constexpr int kLargeLetterX = 100;
constexpr int kLargeLetterY = 200;
constexpr int kLargeLetterPauseMs = 100;
constexpr int kGameOverPicture = 172;
// The frames run i = 0..40, and the last gives 5 * 40 = 200 and 4 * 40 = 160, the corner of the
// final rectangle. Another count would end at another size.
constexpr int kGameOverFrames = 41;
constexpr int kIntroPauseMs = 3000;

void ShowLevelFacts(ScreenHost& host, const world::WorldState& state, IntroKeyLine keyLine) {
  // The heading presents itself letter by letter, while the facts below wait for the one Present
  // at the end and so appear together. A heading cut short does not stop the facts from being
  // drawn.
  WriteLargeLetters(host, "level " + std::to_string(state.LevelNumber));
  DrawText(host, 50, 350, "name: " + state.LevelName);
  DrawText(host, 50, 390, "Required " + std::to_string(state.Required) + " diamonds");
  DrawText(host, 50, 430, "Time: " + std::to_string(state.TimeLeft));
  if (keyLine == IntroKeyLine::kShown) DrawKeyLine(host.dxDraw(), host.input().PadAttached());
  Present(host);
}

// From full screen down to the rectangle (200, 160)-(440, 320), 5 by 4 pixels a frame.
void ShrinkGameOver(ScreenHost& host) {
  for (int i = 0; i < kGameOverFrames; ++i) {
    // Each frame is smaller than the one before, so without the clearing the edges of the earlier
    // frames would stay visible around it.
    ClearScreen(host);
    host.imageG().StretchDraw(host.dxDraw().Surface(), kGameOverPicture,
                              {5 * i, 4 * i, platform::kScreenWidth - 5 * i,
                               platform::kScreenHeight - 4 * i});
    Present(host);
    // A wait that returns false ends only the shrinking; ShowLevelIntro still carries on with its
    // own last steps.
    if (!WaitKeepingInput(host, kTransitionStepMs)) return;
  }
}

}  // namespace

void WriteLargeLetters(ScreenHost& host, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The place comes from the index, not from the letters drawn so far, so a character without a
    // picture leaves a gap one letter wide.
    if (const std::optional<int> picture = LargeLetterGlyph(text[i])) {
      DrawPicture(host, *picture, kLargeLetterX + kLargeLetterAdvance * static_cast<int>(i),
                  kLargeLetterY);
    }
    Present(host);
    if (!WaitKeepingInput(host, kLargeLetterPauseMs)) return;
  }
}

void ShowLevelIntro(ScreenHost& host, IntroKeyLine keyLine) {
  // Comes before the level check, so the sounds stop even when no intro is shown after the last
  // level.
  host.StopAllSounds();
  const world::WorldState& state = host.world().state();
  if (state.LevelNumber == kAllLevelsPassed) return;
  ClearScreen(host);
  if (state.Lives != 0) {
    ShowLevelFacts(host, state, keyLine);
  } else {
    ShrinkGameOver(host);
  }
  // The result is ignored on purpose of the order: the loop mark and the status lines below are
  // reset even when the pause is cut short.
  WaitKeepingInput(host, kIntroPauseMs);
  host.ClearLoopMark(world::sound::kTimeBonusTick);
  host.HideStatusLines();
}

}  // namespace quarrion::shell
