// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/key_line.h"

#include "game/shell/platform/canvas.h"
#include "game/shell/platform/dxdraw.h"

namespace quarrion::shell {
namespace {

// The canvas writes 8-bit text: \xB7 is the middle dot between the entries.
const ControlNames kKeyboard{
    "Arrows move \xB7 Space grabs \xB7 P pause \xB7 I status \xB7 Tab gives up the life \xB7 Esc ends the game",
    "Arrows, Space or P play on",
    {"I shows or hides the status", "Tab gives up the life", "Esc ends the game"},
};
// The pad's pauseOthers has two entries against the keyboard's three, so code that lists them must
// go by the vector's size.
const ControlNames kPad{
    "D-pad or stick moves \xB7 A grabs \xB7 X pause \xB7 Y status \xB7 B ends the game",
    "D-pad, stick, A or X play on",
    {"Y shows or hides the status", "B ends the game"},
};

constexpr platform::Rgb kBlack{0, 0, 0};
constexpr platform::Rgb kAmber{250, 200, 90};
constexpr int kLargestSize = 13;
constexpr int kSmallestSize = 9;
constexpr int kSideMargin = 8;
constexpr int kTextTop = kKeyLineTop + 3;

}  // namespace

// The reference is to a constant that lives as long as the program, so a caller may keep it; it
// does not follow a pad that is attached later.
const ControlNames& ControlNamesFor(bool padAttached) { return padAttached ? kPad : kKeyboard; }

void DrawKeyLine(platform::DXDraw& dxDraw, bool padAttached) {
  platform::Canvas& canvas = dxDraw.GetCanvas();
  canvas.SetBrushClear(false);
  canvas.SetBrushColour(kBlack);
  canvas.FillRect(0, kKeyLineTop, platform::kScreenWidth, platform::kScreenHeight);
  canvas.SetBrushClear(true);
  const std::string& line = ControlNamesFor(padAttached).keyLine;
  int size = kLargestSize;
  canvas.SetFont(platform::FontFace::kArial, size, kAmber);
  // TextWidth measures in the font set last, so each step sets the smaller font before the next
  // test. Sizes run from 13 down to 9; at 9 the loop ends whether or not the line fits, and a line
  // that is still too wide is centred all the same, running into both margins equally.
  while (size > kSmallestSize && canvas.TextWidth(line) > platform::kScreenWidth - 2 * kSideMargin) {
    canvas.SetFont(platform::FontFace::kArial, --size, kAmber);
  }
  canvas.TextOut((platform::kScreenWidth - canvas.TextWidth(line)) / 2, kTextTop, line);
  canvas.Release();
}

}  // namespace quarrion::shell
