// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/palette_bar.h"

#include "editor/cell_pictures.h"

namespace quarrion::editor {
namespace {

// Lays out one button per element and reports which is chosen. The element code serves both as the
// button's id in group_ and as its index in buttons_, so a click becomes an Element by a cast and
// ButtonOf needs no search. The order of kSlots affects only how the bar is built, not these
// codes.
struct PaletteSlot {
  int x;
  Element element;
};

// Left to right; Tobbin and the exit stand apart at the right end of the bar.
constexpr std::array<PaletteSlot, kElementCount> kSlots{{
    {5, Element::Hole},
    {44, Element::Sand},
    {85, Element::Granite},
    {125, Element::Wall},
    {165, Element::Stone},
    {205, Element::Diamond},
    {246, Element::HeapOfDiamond},
    {287, Element::HeapOfHole},
    {326, Element::Lava},
    {366, Element::MagicWall},
    {667, Element::Tobbin},
    {705, Element::Exit},
}};

constexpr int kButtonSize = 36;
constexpr int kButtonTop = 4;

}  // namespace

PaletteBar::PaletteBar(const CellPictures& pictures, QWidget* parent) : QFrame(parent), group_(this) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  group_.setExclusive(true);
  for (const PaletteSlot& slot : kSlots) {
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(slot.x, kButtonTop, kButtonSize, kButtonSize);
    button->setIcon(QIcon(pictures.Of(slot.element)));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(QString::fromLatin1(InfoOf(slot.element).paletteName));
    group_.addButton(button, static_cast<int>(slot.element));
    buttons_[static_cast<std::size_t>(slot.element)] = button;
  }
  // Needs the filled buttons_ array, so it follows the loop.
  SetSelected(Element::Hole);
  connect(&group_, &QButtonGroup::idClicked, this,
          [this](int id) { emit elementChosen(static_cast<Element>(id)); });
}

// The exclusive group releases the button that was down. Checking a button from code does not
// raise idClicked, so elementChosen is not emitted.
void PaletteBar::SetSelected(Element element) { ButtonOf(element)->setChecked(true); }

}  // namespace quarrion::editor
