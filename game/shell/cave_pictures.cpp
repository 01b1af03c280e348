/*
 * Maps a cell's kind and animation frame to an image number through constant tables. PicturesOf
 * selects the table for the kind, and CellPicture uses the frame as an index into it, turning
 * missing entries into an empty result. A table's length therefore sets how many frames its kind
 * can show.
 */
#include "game/shell/cave_pictures.h"

#include <span>

#include "game/world/cell.h"

namespace quarrion::shell {
namespace {

using namespace world;

// -1: no picture for that frame.
constexpr int kHolePictures[] = {-1, 75, 76, 77, 78, 77, 78, 77, 78};  // the extra-life flash
constexpr int kGranitePictures[] = {1, 2, 3, 4};
constexpr int kStonePictures[] = {5, 6, 7, 8};
// Picture 0 is a real image here, which is why a missing picture is marked by -1 and not by 0.
constexpr int kSandPictures[] = {0, 40, 48, 49, 79, 96, 97, 98, 99, 158};  // worn edges 1..9
constexpr int kDiamondPictures[] = {13, 14, 15, 16};
constexpr int kWallPictures[] = {17};
constexpr int kLavaPictures[] = {9, 10, 11, 12, 45, 46};
constexpr int kExitPictures[] = {28, 29};  // closed, open
constexpr int kHeroPictures[] = {63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74};
constexpr int kBlastPictures[] = {41, 42, 43, 44};
constexpr int kHeapOfDiamondPictures[] = {50, 51, 52, 53, 54, 55};
constexpr int kHeapOfHolePictures[] = {56, 57, 58, 59, 60, 61};
constexpr int kActiveMagicWallPictures[] = {17, 18, 19, 20, 19, 18, 18};

// The heap kinds are recognised by predicates before the switch. The returned span refers to
// tables with static lifetime, so it stays valid after the call.
std::span<const int> PicturesOf(std::int32_t kind) {
  if (IsHeapOfDiamond(kind)) return kHeapOfDiamondPictures;
  if (IsHeapOfHole(kind)) return kHeapOfHolePictures;
  switch (kind) {
    case Hole: return kHolePictures;
    case Granite: return kGranitePictures;
    case Stone:
    case StoneFalling: return kStonePictures;
    case Sand: return kSandPictures;
    case Diamond:
    case DiamondFalling: return kDiamondPictures;
    case Wall:
    // A dormant magic wall shares the plain wall's table and looks the same until it becomes
    // active.
    case MagicWall: return kWallPictures;
    case Lava: return kLavaPictures;
    case Exit: return kExitPictures;
    case Hero: return kHeroPictures;
    case BlastHole:
    case BlastDiamond: return kBlastPictures;
    case MagicWallActive:
    case MagicWallStone:
    case MagicWallDiamond: return kActiveMagicWallPictures;
    default: return {};
  }
}

}  // namespace

std::optional<int> CellPicture(std::int32_t kind, std::int32_t frame) {
  const std::span<const int> pictures = PicturesOf(kind);
  // The negative test comes first because the cast would turn -1 into a huge index. An unlisted
  // kind has an empty span, so every frame of it ends here.
  if (frame < 0 || static_cast<std::size_t>(frame) >= pictures.size()) return std::nullopt;
  const int picture = pictures[static_cast<std::size_t>(frame)];
  if (picture < 0) return std::nullopt;
  return picture;
}

}  // namespace quarrion::shell
