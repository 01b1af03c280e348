// SPDX-License-Identifier: GPL-3.0-or-later
// The world on any cave: the input chooses how the game is set up, the key presses, the level's
// numbers and its 800 letters, then up to a few hundred world steps run under the checks of Play
// and the sanitizers (no access outside the cave, no counter overflow, every step ends), until the
// game would leave play.
//
// Input layout: flags, seed (4 bytes), step count, key count K and K key bytes, nine number
// digits, then the cave's letters row by row; what the input does not give is sand.
#include <array>
#include <string>

#include "common/level_record.h"
#include "fuzz_input.h"
#include "game/world/input_code.h"
#include "game/world/letter_table.h"
#include "tools/quarrlvl/simulation.h"
#include "world_play.h"

namespace {

using quarrion::LineList;
using quarrion::fuzz::ByteReader;

// Every letter the game knows, in the order the corpus was written with.
constexpr std::string_view kLetters = " #*.+oGE0FBO";
constexpr bool HoldsEveryLetter() {
  for (const quarrion::world::LetterRule& rule : quarrion::world::kLetterRules) {
    if (kLetters.find(rule.letter) == std::string_view::npos) return false;
  }
  return kLetters.size() == quarrion::world::kLetterRules.size();
}
static_assert(HoldsEveryLetter());
constexpr int kMinSteps = 64;  // to 319, as the input says

struct Flags {
  bool testRun, demo, stopAtOutcome, recordSounds;
  int lives;
};

// The top four bits give 1..15 lives, or, at 15, as many as quarrlvl lets a run start with.
Flags ReadFlags(std::uint8_t b) {
  const int lives = (b >> 4) == 15 ? quarrion::quarrlvl::kMaxLives : 1 + (b >> 4);
  return {(b & 1) != 0, (b & 2) != 0, (b & 4) != 0, (b & 8) != 0, lives};
}

// Most bytes give a letter of the table; the top sixteen stay as they are, letters the game does
// not know.
char Letter(std::uint8_t b) {
  return b < 0xF0 ? kLetters[b % kLetters.size()] : static_cast<char>(b);
}

// Most bytes give a digit; 250 and 251 a sign, so that a field may be negative; the last four
// stay as they are, so that a field may be no number.
char Digit(std::uint8_t b) {
  if (b < 250) return static_cast<char>('0' + b % 10);
  if (b == 250) return '-';
  if (b == 251) return '+';
  return static_cast<char>(b);
}

// Bits 0..4 hold up, down, left, right and grab; bits 5..7 name at most one one-shot key.
quarrion::world::KeyStates Keys(std::uint8_t b) {
  quarrion::world::KeyStates keys;
  keys.up = b & 1;
  keys.down = b & 2;
  keys.left = b & 4;
  keys.right = b & 8;
  keys.grab = b & 16;
  const int shot = b >> 5;
  keys.tab = shot == 5;
  keys.escape = shot == 6;
  keys.enter = shot == 7;
  keys.pause = shot == 4;
  return keys;
}

LineList LevelBlock(ByteReader& in) {
  std::string digits;
  for (int i = 0; i < 9; ++i) digits += Digit(in.Byte());
  LineList block{"LEVEL fuzz", "TIME=" + digits.substr(0, 3) + " COST=" + digits.substr(3, 2) +
                                   " COSTADD=" + digits.substr(5, 2) + " JUVCVOT=" +
                                   digits.substr(7, 2) + " "};
  for (int y = 0; y < quarrion::kCaveHeight; ++y) {
    std::string row(quarrion::kCaveWidth, '.');
    for (char& c : row) {
      if (!in.empty()) c = Letter(in.Byte());
    }
    block.push_back(row);
  }
  return block;
}

// A set of twenty copies of the level, so that finishing one loads the next, and the key bytes as
// the first level's demo line.
LineList SetOf(const LineList& block, std::string_view keyBytes) {
  LineList lines;
  for (int n = 0; n < quarrion::kLevelsPerSet; ++n) lines.insert(lines.end(), block.begin(), block.end());
  std::string demo;
  for (const char c : keyBytes) {
    const auto b = static_cast<std::uint8_t>(c);
    demo += b < 250 ? static_cast<char>(quarrion::world::kFirstInputCode + b % 10) : c;
  }
  lines.push_back(demo);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  const Flags flags = ReadFlags(in.Byte());
  quarrion::fuzz::PlaySetup setup;
  setup.testRun = flags.testRun;
  setup.demo = flags.demo;
  setup.stopAtOutcome = flags.stopAtOutcome;
  setup.recordSounds = flags.recordSounds;
  setup.lives = flags.lives;
  setup.seed = in.Word();
  const int steps = kMinSteps + in.Byte();
  const std::string_view keyBytes = in.Take(in.Byte());
  const LineList block = LevelBlock(in);

  quarrion::fuzz::Play play(flags.testRun ? block : SetOf(block, keyBytes), setup);
  if (!play.Load()) return 0;
  for (int step = 0; step < steps; ++step) {
    const std::uint8_t key =
        keyBytes.empty() ? 0 : static_cast<std::uint8_t>(keyBytes[static_cast<std::size_t>(step) % keyBytes.size()]);
    const quarrion::world::Outcome outcome = play.Step(Keys(key));
    if (flags.stopAtOutcome && outcome != quarrion::world::Outcome::None) break;
    if (play.Over()) break;
  }
  return 0;
}
