// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "game/assets/music/song.h"

namespace quarrion::music {

// The six tracks the game carries, in the order it writes them: the menu music, then the level
// music. Each is composed in code from a public-domain theme (themes.txt names them).
struct TrackRecipe {
  std::string_view name;      // "trackm", "track0" ...
  std::string_view fileName;  // the name the game writes it under: "~m.mid", "~0.mid" ...
  Song (*compose)();
};

std::span<const TrackRecipe> TrackRecipes();

Song ComposeTrackM();  // menus: bright and inviting
Song ComposeTrack0();  // levels 2, 4, 7, 9 ... and the test run: a creeping march that builds
Song ComposeTrack1();  // levels 1, 6, 11, 16: a rollicking stomp
Song ComposeTrack2();  // levels 3, 8, 13, 18: a galloping chase
Song ComposeTrack3();  // selected by no level: a wandering, watchful waltz
Song ComposeTrack4();  // levels 5, 10, 15, 20: dark and relentless

}  // namespace quarrion::music
