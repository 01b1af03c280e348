// SPDX-License-Identifier: GPL-3.0-or-later
// Demo lines of a level set: any bytes after the 440 level lines. Loading a level copies its
// demo line into the demo input, at most 3000 bytes of it; in demo mode every world step then
// records the line's byte when it is an input code and the keyboard's (nothing held) otherwise.
//
// Input layout: the level to play (1 byte), then the demo lines, separated by LF.
#include <string>

#include "fuzz_input.h"
#include "game/world/input_code.h"
#include "world_play.h"

namespace {

using quarrion::LineList;
using quarrion::fuzz::Require;
namespace world = quarrion::world;

constexpr int kPlayedSteps = 10;

// Twenty copies of one small level: the hero in a field of sand, holes and diamonds, and an exit.
const LineList& LevelLines() {
  static const LineList lines = [] {
    LineList block{"LEVEL demo", "TIME=100 COST=05 COSTADD=10 JUVCVOT=03 "};
    block.push_back(std::string(40, '#'));
    for (int y = 1; y < 19; ++y) {
      std::string row = "#" + std::string(38, '.') + "#";
      for (int x = 1; x < 39; ++x) {
        if ((x * 7 + y * 3) % 11 == 0) row[static_cast<std::size_t>(x)] = '+';
        if ((x + y * 5) % 13 == 0) row[static_cast<std::size_t>(x)] = ' ';
      }
      block.push_back(row);
    }
    block.push_back(std::string(40, '#'));
    block[10][20] = '0';
    block[15][35] = 'E';
    LineList set;
    for (int n = 0; n < quarrion::kLevelsPerSet; ++n) set.insert(set.end(), block.begin(), block.end());
    return set;
  }();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarrion::fuzz::ByteReader in(data, size);
  const int level = 1 + in.Byte() % quarrion::kLevelsPerSet;
  LineList lines = LevelLines();
  const LineList demos = quarrion::fuzz::PlainLines(in.Rest());
  if (size > 1) lines.insert(lines.end(), demos.begin(), demos.end());
  const std::string demo =
      lines.size() >= static_cast<std::size_t>(quarrion::kLevelSetLines + level)
          ? lines[static_cast<std::size_t>(quarrion::kLevelSetLines + level - 1)]
          : std::string();

  quarrion::fuzz::PlaySetup setup;
  setup.demo = true;
  setup.stopAtOutcome = true;
  quarrion::fuzz::Play play(std::move(lines), setup);
  world::World& w = play.world();
  w.state().LevelNumber = level;
  Require(!w.LoadLevel(level), "the level under the demo loads");

  for (int step = 0; step <= world::kRecordedSteps; ++step) {
    const int expected = static_cast<std::size_t>(step) < demo.size() && step < world::kRecordedSteps
                             ? static_cast<std::uint8_t>(demo[static_cast<std::size_t>(step)])
                             : 0;
    Require(w.demoInput().CodeAt(step) == expected, "the demo input holds the line's first 3000 bytes");
  }
  for (int step = 0; step < kPlayedSteps; ++step) {
    const world::Outcome outcome = play.Step({});
    const int code = w.demoInput().CodeAt(step);
    const int recorded = world::IsInputCode(code) ? code : world::kFirstInputCode;
    Require(w.keyRecord().At(level, step) == recorded, "a demo step records the demo's code");
    if (outcome != world::Outcome::None) break;
  }
  return 0;
}
