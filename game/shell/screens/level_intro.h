// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "game/shell/screens/screen_host.h"

namespace quarrion::shell {

// The screen before every attempt at a level: the heading "level N" in large letters and the
// level's name, requirement and time; or, when no life is left, the GAME OVER picture shrinking.
// Then three seconds' pause, and the status lines are put off screen to slide back in. Returns at
// once after the last level (LevelNumber 21). Blocking. The intro that starts a game also shows
// the play controls under the facts, for a newcomer.
enum class IntroKeyLine { kHidden, kShown };
void ShowLevelIntro(ScreenHost& host, IntroKeyLine keyLine = IntroKeyLine::kHidden);

// Writes `text` in the large letters, one character per 100 ms at x = 100 + 55 i, y = 200,
// presenting after each character; characters without a large letter (capitals among them) draw
// nothing but take their time and place.
void WriteLargeLetters(ScreenHost& host, std::string_view text);

}  // namespace quarrion::shell
