// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/pictures/picture_palette.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace quarrion::assets {
namespace {

// Turns the pictures' colours into the 256-entry table. Each picture is first cut down to its
// distinct colours in first-seen order; those lists are then walked in picture order, and a colour
// not met before takes the next free entry. That order decides both the entry numbers and which
// colours miss out once the table is full, so neither step may reorder. Counting runs the same
// build and keeps only the total.
std::uint32_t Key(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// The colours of one picture in the order the palette takes them.
template <typename Visit>
void ForEachColour(const Picture& picture, Visit visit) {
  if (picture.transparent) visit(*picture.transparent);
  for (const Rgb& c : picture.image.pixels) visit(c);
}

// A set of 24-bit colours, one bit each: small enough to clear per call, fast to probe.
class ColourSet {
 public:
  // One bit for each value Key can return, so a key is always a valid index.
  ColourSet() : bits_(1u << 24) {}
  bool insert(Rgb c) {
    const std::uint32_t key = Key(c);
    if (bits_[key]) return false;
    bits_[key] = true;
    return true;
  }

 private:
  std::vector<bool> bits_;
};

}  // namespace

bool IsStandardColour(Rgb colour) {
  return std::find(kStandardColours.begin(), kStandardColours.end(), colour) !=
         kStandardColours.end();
}

BuiltPalette BuildPaletteFromColours(const std::vector<std::vector<Rgb>>& coloursOfPictures) {
  BuiltPalette built;
  ColourSet seen;
  for (int i = 0; i < 8; ++i) {
    built.entries[static_cast<std::size_t>(i)] = kStandardColours[static_cast<std::size_t>(i)];
    built.entries[static_cast<std::size_t>(248 + i)] = kStandardColours[static_cast<std::size_t>(8 + i)];
  }
  // Marked as seen up front, so a picture using a standard colour neither takes a free entry nor
  // raises the count.
  for (const Rgb& c : kStandardColours) seen.insert(c);

  int next = kFirstFreeEntry;
  for (const std::vector<Rgb>& colours : coloursOfPictures) {
    for (const Rgb& c : colours) {
      if (!seen.insert(c)) continue;
      // Counted before the room check: 250 new colours give pictureColours 250, entries 8..247
      // filled and leftOut 10.
      ++built.pictureColours;
      if (next < kFirstFreeEntry + kFreeEntryCount) {
        built.entries[static_cast<std::size_t>(next++)] = c;
      } else {
        ++built.leftOut;
      }
    }
  }
  return built;
}

std::vector<Rgb> ColoursInOrder(const Picture& picture) {
  std::vector<Rgb> colours;
  std::unordered_set<std::uint32_t> met;
  ForEachColour(picture, [&](Rgb c) {
    if (met.insert(Key(c)).second) colours.push_back(c);
  });
  return colours;
}

BuiltPalette BuildPalette(const PictureSet& pictures) {
  std::vector<std::vector<Rgb>> colours;
  for (const std::optional<Picture>& picture : pictures) {
    if (picture) colours.push_back(ColoursInOrder(*picture));
  }
  return BuildPaletteFromColours(colours);
}

int CountOwnColours(const PictureSet& pictures) { return BuildPalette(pictures).pictureColours; }

}  // namespace quarrion::assets
