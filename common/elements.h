// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quarrion {

// The twelve elements a level cell can hold, as the editor and LevelRecord number them.
enum class Element : std::uint8_t {
  Hole = 0,
  Sand = 1,
  Granite = 2,
  Wall = 3,
  Stone = 4,
  Diamond = 5,
  HeapOfDiamond = 6,
  HeapOfHole = 7,
  Lava = 8,
  MagicWall = 9,
  Exit = 10,
  Tobbin = 11,
};

inline constexpr int kElementCount = 12;

struct ElementInfo {
  Element code;
  std::string_view paletteName;  // the palette button's hint and the editor's status text
  char letter;                   // the letter that stands for the element in a level file
};

// Indexed by element code. "o" is a wall, "O" a magic wall, "0" the hero: three look-alikes.
inline constexpr std::array<ElementInfo, kElementCount> kElements{{
    {Element::Hole, "hole", ' '},
    {Element::Sand, "sand", '.'},
    {Element::Granite, "granite", '#'},
    {Element::Wall, "wall", 'o'},
    {Element::Stone, "stone", '*'},
    {Element::Diamond, "diamond", '+'},
    {Element::HeapOfDiamond, "heap of diamond", 'F'},
    {Element::HeapOfHole, "heap of hole", 'B'},
    {Element::Lava, "lava", 'G'},
    {Element::MagicWall, "magic wall", 'O'},
    {Element::Exit, "exit", 'E'},
    {Element::Tobbin, "Tobbin", '0'},
}};

constexpr const ElementInfo& InfoOf(Element element) {
  return kElements[static_cast<std::size_t>(element)];
}

constexpr char LetterOf(Element element) { return InfoOf(element).letter; }

// The element a file letter stands for, or nothing for a letter outside the table.
constexpr std::optional<Element> ElementFromLetter(char letter) {
  for (const ElementInfo& info : kElements) {
    if (info.letter == letter) return info.code;
  }
  return std::nullopt;
}

}  // namespace quarrion
