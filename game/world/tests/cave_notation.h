// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/world/recording_host.h"
#include "game/world/world.h"

namespace quarrion::world::test {

// A compact way to write a small cave: one character per cell, the level letters plus the kinds
// that only play makes.
//   ' ' hole   '#' granite  '*' stone   '.' sand    '+' diamond  'o' wall     'G' lava
//   'E' closed exit  'e' open exit  '0' hero  'O' dormant magic wall  'M' active magic wall
//   'S' active magic wall holding a stone, 'D' one holding a diamond
//   'v' falling stone  'V' falling diamond  'x' blast into holes  'X' blast into diamonds
//   heap of diamond heading up/down/left/right: 'F' 'f' '[' ']'
//   heap of hole    heading up/down/left/right: 'B' 'b' '(' ')'
// Everything in the cave beyond the rows written is granite.
using Rows = std::vector<std::string>;

// Draws that tests choose; once the script is used up every draw gives its low end.
class ScriptedRandom final : public CaveRandom {
 public:
  explicit ScriptedRandom(std::deque<int>* script) : script_(script) {}
  int Uniform(int low, int high) override;
  std::vector<std::pair<int, int>> ranges;  // every draw's range, in order

 private:
  std::deque<int>* script_;
};

// A world on a recording host with a scripted generator, for scenario tests.
struct Scene {
  RecordingHost host;
  std::deque<int> draws;
  ScriptedRandom* random = new ScriptedRandom(&draws);  // owned by the world
  World world{host, std::unique_ptr<CaveRandom>(random)};

  // Fills the cave from rows (frames 0, exits by their letter) and sets HeroX/HeroY, HeroAlive 1,
  // LavaActive when there is lava, TimeLeft 100 and Required 99; other counters stay zero.
  // Active magic walls get their full life of 200.
  void Place(const Rows& rows);

  // The cave's top-left area as rows of the notation, as wide and high as the rows placed.
  Rows Cave() const;

  // One world update with the input of one quarrlvl move letter ('.', 'R', 'l', ...).
  Outcome Step(char move = '.');
  // Several, by a string of move letters; stops early at an outcome.
  Outcome Steps(const std::string& moves);

  int width = 0;
  int height = 0;
};

// The cave rows in the notation, for failure messages.
std::string Show(const Rows& rows);

}  // namespace quarrion::world::test
