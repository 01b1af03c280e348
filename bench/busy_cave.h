// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "common/line_list.h"

namespace quarrion::bench {

// A cave where every rule is at work: a rain of stones through a magic wall onto a heap where
// they roll, both kinds of creature walking round pillars, and lava growing through sand. The
// hero sits walled in, out of harm's way.
inline LineList BusyCave() {
  return {
      "LEVEL busy",
      "TIME=999 COST=01 COSTADD=02 JUVCVOT=99 ",
      "########################################",
      "#*+*+*+*+*+*+*+*+*+#..........#........#",
      "#                  #..........#..G.....#",
      "#* * * * * * * * * #.....G....#........#",
      "#                  #..........#........#",
      "#OOOOOOOOOOOOOOOOOO#..........#.....G..#",
      "#                  #..........#........#",
      "#                  #...G......##########",
      "#         *        #..........#        #",
      "#        ***       #..........# o  o o #",
      "#       *****      #..........#F   B  F#",
      "#      *******     ############ o  o o #",
      "#     *********    #                   #",
      "#    oooooooooo    # oo  oo  oo  oo  oo#",
      "#                  # B   F   B   F   B #",
      "#                  # oo  oo  oo  oo  oo#",
      "#+*+*+*+*+*+*+*+*+*#                   #",
      "#oooooooooooooooooo#oooooooooooooooooooo",
      "#0                 #ooooooooooooooooooo#",
      "########################################",
  };
}

}  // namespace quarrion::bench
