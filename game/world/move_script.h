// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/error.h"

namespace quarrion::world {

// Input written in the move notation, one input code per world step, kept as runs so that a large
// repeat count costs nothing. quarrlvl's `simulate --inputs` and `solve` and the game's `--replay`
// all read and write it.
class MoveScript {
 public:
  // Move letters . g U u D d L l R r (codes 127..136), each optionally followed by a decimal
  // repeat count of 1 or more; white space between moves is ignored.
  static Expected<MoveScript> Parse(std::string_view moves);

  // The code of world step `step` (0-based); after the last move, 127 (nothing held).
  int CodeAt(std::int64_t step) const;
  // The number of world steps the moves cover.
  std::int64_t length() const { return runs_.empty() ? 0 : runs_.back().end; }

 private:
  struct Run {
    std::int64_t end;  // one past the last step of the run
    int code;
  };
  std::vector<Run> runs_;
};

// Input codes in the move notation, runs written with a repeat count ("R3 D .5 l").
std::string MovesOfCodes(const std::vector<int>& codes);

}  // namespace quarrion::world
