// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "editor/commands.h"

namespace quarrion::editor {
namespace {

// Finds the editor action for a key press. ActionForKey turns away digits from the keypad, reduces
// the modifiers to Shift, Ctrl and Alt, and scans kKeyTable for a row where both key and modifiers
// are equal; without one it returns nothing. No state is kept between presses.
struct KeyBinding {
  Qt::KeyboardModifiers modifiers;
  int key;
  Action action;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

constexpr Action Place(Element element) { return {Command::Place, element}; }

// Each pair of key and modifiers occurs once, so the order of the rows does not matter. A key may
// return with other modifiers: H places a hole, Ctrl+H fills with holes. The captions in
// menu_table.cpp repeat many of these shortcuts as plain text and must be changed along with them.
const std::array<KeyBinding, 33> kKeyTable{{
    {kNone, Qt::Key_Return, {Command::PlaceSelected}},
    {kNone, Qt::Key_Enter, {Command::PlaceSelected}},
    {kNone, Qt::Key_H, Place(Element::Hole)},
    {kNone, Qt::Key_S, Place(Element::Sand)},
    {kNone, Qt::Key_G, Place(Element::Granite)},
    {kNone, Qt::Key_W, Place(Element::Wall)},
    {kNone, Qt::Key_8, Place(Element::Stone)},
    {kNone, Qt::Key_D, Place(Element::Diamond)},
    {kNone, Qt::Key_P, Place(Element::HeapOfDiamond)},
    {kNone, Qt::Key_O, Place(Element::HeapOfHole)},
    {kNone, Qt::Key_L, Place(Element::Lava)},
    {kNone, Qt::Key_M, Place(Element::MagicWall)},
    {kNone, Qt::Key_E, Place(Element::Exit)},
    {kNone, Qt::Key_B, Place(Element::Tobbin)},
    {kNone, Qt::Key_F8, {Command::VerifyAllLevels}},
    {kNone, Qt::Key_F9, {Command::TestCurrentLevel}},
    {kCtrl, Qt::Key_Delete, {Command::ClearLevel}},
    {kCtrl, Qt::Key_1, {Command::RandomStones10}},
    {kCtrl, Qt::Key_2, {Command::RandomStones25}},
    {kCtrl, Qt::Key_5, {Command::RandomStones50}},
    {kCtrl, Qt::Key_A, {Command::CopyAllLevel}},
    {kCtrl, Qt::Key_C, {Command::CopySelected}},
    {kCtrl, Qt::Key_H, {Command::FillHole}},
    {kCtrl, Qt::Key_S, {Command::FillSand}},
    {kCtrl, Qt::Key_V, {Command::Paste}},
    {kCtrl, Qt::Key_Z, {Command::Undo}},
    {kCtrl, Qt::Key_F2, {Command::SaveLevels}},
    {kCtrl, Qt::Key_F3, {Command::LoadLevels}},
    {kCtrl, Qt::Key_F5, {Command::NewLevels}},
    {kCtrl, Qt::Key_F8, {Command::VerifyLevel}},
    {kCtrl, Qt::Key_F9, {Command::FindSolution}},
    {kAlt, Qt::Key_X, {Command::Exit}},
    {kNone, Qt::Key_F4, {Command::ToggleOverview}},
}};

bool IsDigitKey(int key) { return key >= Qt::Key_0 && key <= Qt::Key_9; }

}  // namespace

std::optional<Action> ActionForKey(int key, Qt::KeyboardModifiers modifiers) {
  // Qt reports the same key code for both sets of digits, so without this test an 8 on the keypad
  // would place a stone.
  if (IsDigitKey(key) && modifiers.testFlag(Qt::KeypadModifier)) return std::nullopt;
  // Dropping the keypad flag lets the keypad's Enter match its row. Shift is kept, so Shift+H
  // matches nothing.
  const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  for (const KeyBinding& binding : kKeyTable) {
    if (binding.key == key && binding.modifiers == held) return binding.action;
  }
  return std::nullopt;
}

}  // namespace quarrion::editor
