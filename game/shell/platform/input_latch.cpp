// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/input_latch.h"

#include <cstddef>

namespace quarrion::platform {
namespace {
std::size_t Slot(InputState state) { return static_cast<std::size_t>(state); }
}  // namespace

void InputLatch::Pressed(InputState state) {
  Entry& e = entries_[Slot(state)];
  e.tapped = true;
  // Released and pressed again since the last Update: a new press, no longer the removed one.
  if (e.releasedSince) e.removed = false;
}

void InputLatch::Released(InputState state) { entries_[Slot(state)].releasedSince = true; }

void InputLatch::Update(const std::array<bool, kInputStateCount>& held) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!held[i]) e.removed = false;
    e.down = (held[i] || e.tapped) && !e.removed;
    e.pressed = e.tapped && !e.removed;
    e.tapped = false;
    e.releasedSince = false;
  }
}

bool InputLatch::Down(InputState state) const { return entries_[Slot(state)].down; }
bool InputLatch::NewPress(InputState state) const { return entries_[Slot(state)].pressed; }

void InputLatch::Remove(InputState state) {
  Entry& e = entries_[Slot(state)];
  if (!e.down) return;  // nothing to take out: the next press acts as usual
  e.down = false;
  e.pressed = false;
  e.removed = true;
}

void InputLatch::Ignore(InputState state) {
  Entry& e = entries_[Slot(state)];
  e.tapped = false;
  e.removed = true;
}

}  // namespace quarrion::platform
