// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/fake/fake_display.h"

#include <algorithm>

namespace quarrion::platform {
namespace {
// Records drawing as data: canvas calls become lines of text built with Colour and Box, and
// picture draws become ImageDraw entries. Of the calls here, only Fill writes pixels. Both records
// grow in call order and nothing here clears them, so a test can compare the whole sequence.
std::string Colour(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
std::string Box(int a, int b, int c, int d) {
  return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d);
}
}  // namespace

void FakeCanvas::SetPenColour(Rgb colour) { log.push_back("pen " + Colour(colour)); }
void FakeCanvas::SetBrushColour(Rgb colour) { log.push_back("brush " + Colour(colour)); }
void FakeCanvas::SetBrushClear(bool clear) { log.push_back(std::string("brushclear ") + (clear ? "1" : "0")); }
void FakeCanvas::SetFont(FontFace face, int size, Rgb colour) {
  // A face other than kArial is logged as Courier.
  log.push_back(std::string("font ") + (face == FontFace::kArial ? "Arial " : "Courier ") + std::to_string(size) +
                " " + Colour(colour));
}
void FakeCanvas::Ellipse(int left, int top, int right, int bottom) {
  log.push_back("ellipse " + Box(left, top, right, bottom));
}
void FakeCanvas::Line(int x1, int y1, int x2, int y2) { log.push_back("line " + Box(x1, y1, x2, y2)); }
void FakeCanvas::FillRect(int left, int top, int right, int bottom) {
  log.push_back("fill " + Box(left, top, right, bottom));
}
void FakeCanvas::TextOut(int x, int y, const std::string& text) {
  log.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + text);
}

void FakeDXDraw::Fill(std::uint8_t colour) {
  std::fill(surface_.pixels.begin(), surface_.pixels.end(), colour);
  ++fills;
}

// Gives each picture a default 32x32 entry. Width and Height check against kImageCount, not the
// vector's length, so a test may change entries but must not shorten `sizes`.
FakeImageList::FakeImageList() : sizes(kImageCount) {}

int FakeImageList::Width(int index) const {
  return index >= 0 && index < kImageCount ? sizes[static_cast<std::size_t>(index)].width : 0;
}
int FakeImageList::Height(int index) const {
  return index >= 0 && index < kImageCount ? sizes[static_cast<std::size_t>(index)].height : 0;
}

// Records the unclipped rectangle: a 32x32 picture at (10, 20) gives 10, 20, 42, 52. An index
// outside the list is recorded too, with zero size.
void FakeImageList::Draw(IndexedSurface&, int index, int x, int y) {
  draws.push_back({index, {x, y, x + Width(index), y + Height(index)}, false});
}

void FakeImageList::StretchDraw(IndexedSurface&, int index, Rect dest) { draws.push_back({index, dest, true}); }

}  // namespace quarrion::platform
