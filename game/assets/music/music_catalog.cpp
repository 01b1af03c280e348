// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/music_catalog.h"

#include <array>

namespace quarrion::music {

namespace {

// Pairs each track's name and file name with the function that composes it. Callers get a view of
// this constant table and run compose for the Song.
constexpr std::array<TrackRecipe, 6> kTracks{{
    {"trackm", "~m.mid", ComposeTrackM},
    {"track0", "~0.mid", ComposeTrack0},
    {"track1", "~1.mid", ComposeTrack1},
    {"track2", "~2.mid", ComposeTrack2},
    {"track3", "~3.mid", ComposeTrack3},
    {"track4", "~4.mid", ComposeTrack4},
}};

}  // namespace

std::span<const TrackRecipe> TrackRecipes() { return kTracks; }

}  // namespace quarrion::music
