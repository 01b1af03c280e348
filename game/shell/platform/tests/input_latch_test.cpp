// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "game/shell/platform/input.h"
#include "game/shell/platform/input_latch.h"
#include "game/shell/platform/virtual_keys.h"

namespace quarrion::platform {
namespace {

// Runs a script on one state: P press, R release, U update (appends 1 or 0 for Down, or for
// NewPress with `pressed`), X remove.
std::string RunScript(const std::string& script, bool pressed = false) {
  InputLatch latch;
  // The keys' level at each update, kept beside the press and release calls: the level alone would
  // miss a tap that begins and ends between two updates.
  std::array<bool, kInputStateCount> held{};
  const auto s = InputState::kButton2;
  // Gains one digit per U, so an expected string is as long as the script has updates.
  std::string seen;
  for (char c : script) {
    if (c == 'P') { held[static_cast<std::size_t>(s)] = true; latch.Pressed(s); }
    if (c == 'R') { held[static_cast<std::size_t>(s)] = false; latch.Released(s); }
    if (c == 'X') latch.Remove(s);
    if (c == 'U') { latch.Update(held); seen += (pressed ? latch.NewPress(s) : latch.Down(s)) ? '1' : '0'; }
  }
  return seen;
}

// In "PUXRPU" the key is held at both updates, so the level looks like one long hold. Only the
// release and press calls in between end the removal, and the second update reads 1.
TEST(InputLatch, EachPressActsOnceOnceRemoved) {
  struct Case {
    const char* what;
    const char* script;
    const char* downs;
  } cases[] = {
      {"a held key is down at every update", "PUUU", "111"},
      {"a removed key stays up while it is held", "PUXUU", "100"},
      {"releasing ends the removal", "PUXURU", "100"},
      {"a new press after the release acts", "PUXURPU", "101"},
      {"a press and release between updates shows once", "UPRUU", "010"},
      {"released and pressed again between updates acts again", "PUXRPU", "11"},
      {"a removed tap does not block the next tap", "PRUXPRU", "11"},
      {"removing a state that is up changes nothing later", "UXPU", "01"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunScript(c.script), c.downs) << c.what;
}

// The same script tells the two queries apart: "PUUU" reads 111 through Down but 100 through
// NewPress.
TEST(InputLatch, NewPressTellsAFreshPressFromAHold) {
  struct Case {
    const char* what;
    const char* script;
    const char* presses;
  } cases[] = {
      {"a hold is pressed at its first update only", "PUUU", "100"},
      {"a tap between updates is pressed once", "UPRUU", "010"},
      {"pressed again after a release", "PURUPU", "101"},
      {"a removed hold is not pressed again", "PUXUU", "100"},
  };
  // The second argument makes RunScript ask NewPress instead of Down.
  for (const Case& c : cases) EXPECT_EQ(RunScript(c.script, true), c.presses) << c.what;
}

// No Pressed call is made here: the held array alone is enough to bring a state down.
TEST(InputLatch, StatesAreIndependent) {
  InputLatch latch;
  std::array<bool, kInputStateCount> held{};
  held[static_cast<std::size_t>(InputState::kLeft)] = true;
  held[static_cast<std::size_t>(InputState::kButton1)] = true;
  latch.Update(held);
  latch.Remove(InputState::kButton1);
  // Button 1 is still held in this update, so its false below comes from the removal, while the
  // left state shows that the removal touched no other.
  latch.Update(held);
  EXPECT_TRUE(latch.Down(InputState::kLeft));
  EXPECT_FALSE(latch.Down(InputState::kButton1));
  EXPECT_FALSE(latch.Down(InputState::kRight));
}

// Each pair is checked in both directions, so a key bound to the wrong state, or a state that
// reports another key, fails.
TEST(InputBindings, KeysOfTheStates) {
  struct Case {
    int key;
    InputState state;
  } cases[] = {
      {vk::kUp, InputState::kUp},          {vk::kDown, InputState::kDown},
      {vk::kLeft, InputState::kLeft},      {vk::kRight, InputState::kRight},
      {vk::kSpace, InputState::kButton1},  {vk::kEnter, InputState::kButton2},
      {vk::kEscape, InputState::kButton3}, {vk::kTab, InputState::kButton4},
      {'P', InputState::kButton5},         {'I', InputState::kButton6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StateForKey(c.key), c.state) << c.key;
    EXPECT_EQ(KeyForState(c.state), c.key);
  }
  // A key outside the table gives an empty result, not some default state.
  EXPECT_EQ(StateForKey('A'), std::nullopt);
  EXPECT_EQ(StateForKey(vk::kPad0 + 8), std::nullopt);
}

}  // namespace
}  // namespace quarrion::platform
