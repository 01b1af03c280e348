// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/line_list.h"
#include "game/world/world.h"

namespace quarrion::fuzz {

// Reads one level block of lines twice, with the editor's reader and with the game's loader, and
// checks that the two agree: the game refuses at least what the editor refuses, reads the same
// numbers and the same cells, leaves a cell whose letter it does not know as it was, and leaves the
// whole world untouched when it refuses. level is 1..20 for a block of a set, 0 for a test run's
// single level (the world's host must then report a test run).
// With roundTrip the editor's level is also written and read back (see CheckLevelRoundTrip).
void CheckGameLoadAgainstEditor(world::World& world, const LineList& lines, int level,
                                bool roundTrip);

// The editor's level as the file holds it: written and read back, it must come back the same.
void CheckLevelRoundTrip(const LevelRecord& level);

}  // namespace quarrion::fuzz
