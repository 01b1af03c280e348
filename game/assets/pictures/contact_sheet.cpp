// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/contact_sheet.h"

#include <algorithm>
#include <array>
#include <string>

namespace quarrion::assets {
namespace {

// Digits of 3 by 5 pixels, one string of 15 marks per digit, row by row.
constexpr std::array<const char*, 10> kDigits{
    "###"
    "#.#"
    "#.#"
    "#.#"
    "###",
    ".#."
    "##."
    ".#."
    ".#."
    "###",
    "###"
    "..#"
    "###"
    "#.."
    "###",
    "###"
    "..#"
    ".##"
    "..#"
    "###",
    "#.#"
    "#.#"
    "###"
    "..#"
    "..#",
    "###"
    "#.."
    "###"
    "..#"
    "###",
    "###"
    "#.."
    "###"
    "#.#"
    "###",
    "###"
    "..#"
    ".#."
    ".#."
    ".#.",
    "###"
    "#.#"
    "###"
    "#.#"
    "###",
    "###"
    "#.#"
    "###"
    "..#"
    "###",
};

constexpr int kDigitScale = 2;
// Three columns of marks and one blank column, so digits start 4 * 2 = 8 pixels apart.
constexpr int kDigitAdvance = 4 * kDigitScale;
// Five rows of marks at double size plus four pixels of space, 14 in all.
constexpr int kLabelHeight = 5 * kDigitScale + 4;
constexpr int kGap = 10;
constexpr Rgb kSheet{92, 92, 96};
constexpr Rgb kCheckLight{168, 168, 172}, kCheckDark{124, 124, 128};
constexpr Rgb kInk{255, 255, 255};

// A character's distance from '0' picks its entry in kDigits, so number must not be negative: a
// minus sign has no entry there.
void WriteNumber(Image& sheet, int x, int y, int number) {
  const std::string text = std::to_string(number);
  for (char ch : text) {
    const char* marks = kDigits[static_cast<std::size_t>(ch - '0')];
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 3; ++col) {
        if (marks[row * 3 + col] != '#') continue;
        for (int j = 0; j < kDigitScale; ++j) {
          for (int i = 0; i < kDigitScale; ++i) {
            sheet.set(x + col * kDigitScale + i, y + row * kDigitScale + j, kInk);
          }
        }
      }
    }
    x += kDigitAdvance;
  }
}

// Walks the magnified pixels and divides back to the source pixel. The checkerboard is measured in
// sheet pixels, so its squares stay 8 wide whatever the scale.
void DrawMagnified(Image& sheet, int x, int y, const Picture& picture, int scale) {
  const Image& image = picture.image;
  for (int py = 0; py < image.height * scale; ++py) {
    for (int px = 0; px < image.width * scale; ++px) {
      const Rgb c = image.at(px / scale, py / scale);
      const bool clear = picture.transparent && c == *picture.transparent;
      const bool light = ((px / 8) + (py / 8)) % 2 == 0;
      sheet.set(x + px, y + py, clear ? (light ? kCheckLight : kCheckDark) : c);
    }
  }
}

struct Placement {
  int x, y;
};

}  // namespace

Image MakeContactSheet(const std::vector<SheetEntry>& entries, int scale, int maxWidth) {
  std::vector<Placement> places;
  int x = kGap, y = kGap, rowHeight = 0, width = 0;
  for (const SheetEntry& e : entries) {
    // At least 24 pixels wide, so a three-digit label over a tiny picture does not run into its
    // neighbour.
    const int w = std::max(e.picture->image.width * scale, kDigitAdvance * 3);
    const int h = e.picture->image.height * scale + kLabelHeight;
    // The first picture of a row stays put even when it alone exceeds maxWidth; the sheet then
    // grows wider than asked. With maxWidth 100, pictures 32 wide start at 10 and 52, and the
    // third wraps.
    if (x > kGap && x + w + kGap > maxWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
    width = std::max(width, x);
  }
  // The size is known only after the layout pass, hence the stored places. x already includes the
  // right-hand gap.
  Image sheet(width, y + rowHeight + kGap, kSheet);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    WriteNumber(sheet, places[i].x, places[i].y, entries[i].label);
    DrawMagnified(sheet, places[i].x, places[i].y + kLabelHeight, *entries[i].picture, scale);
  }
  return sheet;
}

}  // namespace quarrion::assets
