// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/input.h"

#include <utility>

#include "game/shell/platform/virtual_keys.h"

namespace quarrion::platform {
namespace {
// Ties each input state to one key. StateForKey searches the table by key and gives nullopt for an
// unbound one, while KeyForState indexes it by state, so the entries must stay in InputState
// order.
constexpr std::array<std::pair<InputState, int>, kInputStateCount> kBindings{{
    {InputState::kUp, vk::kUp},
    {InputState::kDown, vk::kDown},
    {InputState::kLeft, vk::kLeft},
    {InputState::kRight, vk::kRight},
    {InputState::kButton1, vk::kSpace},
    {InputState::kButton2, vk::kEnter},
    {InputState::kButton3, vk::kEscape},
    {InputState::kButton4, vk::kTab},
    {InputState::kButton5, vk::Letter('P')},
    {InputState::kButton6, vk::Letter('I')},
}};
}  // namespace

std::optional<InputState> StateForKey(int virtualKey) {
  for (auto [state, key] : kBindings)
    if (key == virtualKey) return state;
  return std::nullopt;
}

// kButton1 has the value 4 and so reads the fifth entry, Space.
int KeyForState(InputState state) { return kBindings[static_cast<std::size_t>(state)].second; }

}  // namespace quarrion::platform
