// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "common/error.h"

namespace quarrion::platform {

// What a backend leaves until the first title frame is on the screen, because the title does not
// need it (on SDL: the sound device, the effects and the music's soundfont). The game finishes it
// right after that frame, before any key acts on the menu; an error stops the game as a start
// that cannot go on does.
class LateStart {
 public:
  virtual ~LateStart() = default;
  // The first call does the work; later calls do nothing and return nothing. The error names the
  // file that is missing or damaged.
  virtual std::optional<Error> Finish() = 0;
};

}  // namespace quarrion::platform
