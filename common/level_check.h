// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "level_record.h"

namespace quarrion {

// The checks a level must pass before it is saved in a set or test-run: a closed granite border,
// at least one exit and exactly one Tobbin in the inner area. Returns the message of the first rule
// broken ("Position 12 0", "Exit not found", "Tobbin must be 1"), or nothing when the level passes.
std::optional<std::string> CheckLevel(const LevelRecord& level);

}  // namespace quarrion
