// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/sdl/sdl_keys.h"

#include "game/shell/platform/virtual_keys.h"

namespace quarrion::platform {
namespace {

// Maps SDL keys, pad buttons and the left stick to one set of virtual-key codes, so that later
// steps need not know the device. Letters, digits and function keys are computed from their
// ranges, and the others are looked up in tables. StickTracker reduces each axis to -1, 0 or 1 and
// compares it with the previous reading, so that only changes come out as presses and releases.
constexpr std::pair<SDL_Keycode, int> kNamedKeys[] = {
    {SDLK_BACKSPACE, vk::kBackspace}, {SDLK_TAB, vk::kTab},       {SDLK_RETURN, vk::kEnter},
    {SDLK_KP_ENTER, vk::kEnter},      {SDLK_ESCAPE, vk::kEscape}, {SDLK_SPACE, vk::kSpace},
    {SDLK_LEFT, vk::kLeft},           {SDLK_UP, vk::kUp},         {SDLK_RIGHT, vk::kRight},
    {SDLK_DOWN, vk::kDown},           {SDLK_LSHIFT, vk::kShift},  {SDLK_RSHIFT, vk::kShift},
    {SDLK_LCTRL, vk::kControl},       {SDLK_RCTRL, vk::kControl}, {SDLK_LALT, vk::kAlt},
    {SDLK_RALT, vk::kAlt},            {SDLK_KP_0, vk::kPad0},     {SDLK_KP_1, vk::kPad0 + 1},
    {SDLK_KP_2, vk::kPad0 + 2},       {SDLK_KP_3, vk::kPad0 + 3}, {SDLK_KP_4, vk::kPad0 + 4},
    {SDLK_KP_5, vk::kPad0 + 5},       {SDLK_KP_6, vk::kPad0 + 6}, {SDLK_KP_7, vk::kPad0 + 7},
    {SDLK_KP_8, vk::kPad0 + 8},       {SDLK_KP_9, vk::kPad0 + 9},
    // The rest of a usual keyboard, so that every key has its key-up (it frees the menu poll).
    {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},     {SDLK_PAGEUP, 33},     {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},          {SDLK_HOME, 36},         {SDLK_PRINTSCREEN, 44}, {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},       {SDLK_LGUI, 91},         {SDLK_RGUI, 92},       {SDLK_APPLICATION, 93},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},     {SDLK_KP_MINUS, 109},  {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},   {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145}, {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},      {SDLK_COMMA, 188},       {SDLK_MINUS, 189},     {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},       {SDLK_BACKQUOTE, 192},   {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};

// Two buttons may share a code, as B and Back do; SdlInput still tells them apart by source. A
// button not listed here gives no key, and SdlInput::Take drops it.
constexpr std::pair<SDL_GameControllerButton, int> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, vk::kUp},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, vk::kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, vk::kLeft},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, vk::kRight},
    {SDL_CONTROLLER_BUTTON_A, vk::kSpace},          {SDL_CONTROLLER_BUTTON_B, vk::kEscape},
    {SDL_CONTROLLER_BUTTON_BACK, vk::kEscape},      {SDL_CONTROLLER_BUTTON_START, vk::kEnter},
    {SDL_CONTROLLER_BUTTON_X, vk::Letter('P')},     {SDL_CONTROLLER_BUTTON_Y, vk::Letter('I')},
};

constexpr Sint16 kStickThreshold = 32767 / 3;

// The limit is 10922 after integer division and the comparisons are strict: 10922 and -10922 are
// still centred, 10923 gives 1 and -10923 gives -1.
int Direction(Sint16 value) { return value > kStickThreshold ? 1 : value < -kStickThreshold ? -1 : 0; }

// The release goes out before the press, so one axis never has both its arrows down. From -1 to 1
// it yields the negative key with false, then the positive key with true.
void Transition(std::vector<std::pair<int, bool>>& out, int before, int after, int negativeKey, int positiveKey) {
  if (before == after) return;
  if (before != 0) out.emplace_back(before < 0 ? negativeKey : positiveKey, false);
  if (after != 0) out.emplace_back(after < 0 ? negativeKey : positiveKey, true);
}

}  // namespace

// The range sums rely on SDL numbering these keys in sequence: SDLK_c lies 2 above SDLK_a and
// gives kLetterA + 2. Keys outside the ranges fall through to the table.
int VirtualKeyFor(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return vk::kLetterA + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return vk::kDigit0 + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk::kF1 + (key - SDLK_F1);
  for (auto [sdl, code] : kNamedKeys)
    if (sdl == key) return code;
  return vk::kUnassigned;
}

std::optional<int> VirtualKeyForPadButton(SDL_GameControllerButton button) {
  for (auto [pad, code] : kPadButtons)
    if (pad == button) return code;
  return std::nullopt;
}

// Axes other than the left stick's give an empty list. From rest, an X reading of 20000 presses
// Right, a following 25000 changes nothing, and 0 releases it.
std::vector<std::pair<int, bool>> StickTracker::Move(SDL_GameControllerAxis axis, Sint16 value) {
  std::vector<std::pair<int, bool>> out;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    Transition(out, x_, Direction(value), vk::kLeft, vk::kRight);
    x_ = Direction(value);
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
    // SDL's Y axis grows downwards, so the negative side is Up. The old y_ is needed here and is
    // replaced only afterwards.
    Transition(out, y_, Direction(value), vk::kUp, vk::kDown);
    y_ = Direction(value);
  }
  return out;
}

bool StickTracker::Holds(InputState state) const {
  switch (state) {
    case InputState::kLeft: return x_ < 0;
    case InputState::kRight: return x_ > 0;
    case InputState::kUp: return y_ < 0;
    case InputState::kDown: return y_ > 0;
    default: return false;
  }
}

}  // namespace quarrion::platform
