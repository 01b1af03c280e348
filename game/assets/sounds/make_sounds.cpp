// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's fourteen sound effects into the folder named on the command line.
#include <cstdio>

#include "game/assets/sounds/sound_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds FOLDER\n");
    return 2;
  }
  if (auto failed = quarrion::sounds::WriteSoundFiles(argv[1])) {
    std::fprintf(stderr, "make_sounds: %s\n", failed->message.c_str());
    return 1;
  }
  return 0;
}
