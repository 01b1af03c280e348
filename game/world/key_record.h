// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "common/level_record.h"
#include "common/line_list.h"
#include "game/world/input_code.h"

namespace quarrion::world {

// The input code of every world step played, one row per level 1..20. All zero at start and never
// cleared: each attempt writes its row again from position 0, so behind a shorter attempt the rest
// of a longer earlier one stays. A row ends at its first zero byte.
class KeyRecord {
 public:
  void Record(int level, int step, int code) {
    if (level < 1 || level > kLevelsPerSet || step < 0 || step >= kRecordedSteps) return;
    rows_[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(step)] =
        static_cast<std::uint8_t>(code);
  }

  std::uint8_t At(int level, int step) const {
    return rows_[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(step)];
  }

  // The 20 lines of "keys.txt": each row up to its first zero byte, or "none" when it starts
  // with one.
  LineList KeyFileLines() const;

 private:
  std::array<std::array<std::uint8_t, kRecordedSteps>, kLevelsPerSet> rows_{};
};

// The current level's demo input: one code per world step, filled from the level set's demo line
// when a level is loaded. Bytes past a short line keep their earlier content.
class DemoInput {
 public:
  // Copies at most kRecordedSteps bytes of line from position 0.
  void Fill(const std::string& line);
  void Clear() { bytes_.fill(0); }

  // The code for a world step, 0 (no code) from step 3000 on.
  int CodeAt(int step) const {
    if (step < 0 || step >= kRecordedSteps) return 0;
    return bytes_[static_cast<std::size_t>(step)];
  }

 private:
  std::array<std::uint8_t, kRecordedSteps> bytes_{};
};

}  // namespace quarrion::world
