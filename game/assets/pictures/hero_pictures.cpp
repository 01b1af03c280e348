// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/cave_colours.h"

// Tobbin, the yellow toad, in the twelve frames the world swings through: 0..4 turned to the left
// (0 in mid-leap, 3 sitting, 4 half turned), 4..7 idle facing the player (throat pulsing), 8..11
// the mirror of the left frames turned to the right (11 in mid-leap).
namespace quarrion::assets::art {
namespace {

const Rgb kInk = kToad[0];  // the toad's outline and creases

Blob Part(double cx, double cy, double rx, double ry, double bright = 0, double angle = 0,
          const Ramp* ramp = &kToad) {
  return Blob{cx, cy, rx, ry, ramp, bright, 0.45, angle};
}

// A bulging eye: a yellow lid around a golden iris with a black slit of a pupil, looking along
// lookX (-1 left, 0 ahead, 1 right).
void DrawEye(Image& image, double x, double y, double r, double lookX) {
  DrawBlob(image, Part(x, y, r, r, 0.1), kInk);
  const double ix = x + lookX * r * 0.2, iy = y + r * 0.1;
  FillDisc(image, ix, iy, r * 0.72, kInk);
  FillDisc(image, ix, iy, r * 0.6, kFire[6]);
  FillDisc(image, ix + r * 0.12, iy + r * 0.2, r * 0.34, kFire[5]);  // shade under the lid
  // The pupil: a black bar across the iris, a spark of light above it.
  const int px = static_cast<int>(std::floor(ix)), py = static_cast<int>(std::floor(iy));
  FillRect(image, px - 2, py, 4, 1, kBlack);
  FillRect(image, px - 1, py - 1, 2, 3, kBlack);
  image.set(px - 2, py - 2, kWhite);
}

void DrawCurve(Image& image, const std::array<double, 6>& xy, Rgb colour) {
  // A mouth line through three points, drawn as two segments.
  DrawLine(image, xy[0], xy[1], xy[2], xy[3], colour);
  DrawLine(image, xy[2], xy[3], xy[4], xy[5], colour);
}

// Facing the player. puff 0..2 swells the vocal sac under the chin.
Image FrontToad(int puff) {
  Image image = Blank();
  DrawBlob(image, Part(6.5, 24.5, 5.5, 5, -0.08), kInk);   // haunches
  DrawBlob(image, Part(25.5, 24.5, 5.5, 5, -0.08), kInk);
  DrawBlob(image, Part(16, 20, 12, 9.5), kInk);  // body
  DrawBlob(image, Part(16, 25, 8, 4.8, 0.05, 0, &kBelly), kToad[2]);
  if (puff > 0) {
    // The vocal sac swells out under the chin, brighter than the belly.
    DrawBlob(image, Part(16, 21.5 + 0.5 * puff, 4 + 1.8 * puff, 2.2 + 1.2 * puff, 0.5, 0, &kBelly), kToad[1]);
  }
  DrawBlob(image, Part(10, 30, 3.4, 1.9, -0.05), kInk);  // front feet
  DrawBlob(image, Part(22, 30, 3.4, 1.9, -0.05), kInk);
  for (int toe : {8, 10, 12, 20, 22, 24}) image.set(toe, 31, kToad[5]);
  DrawCurve(image, {5.5, 19, 16, 21.2, 26.5, 19}, kToad[5]);  // the lip under the wide smile
  DrawCurve(image, {5.5, 18, 16, 20.2, 26.5, 18}, kInk);
  image.set(14, 15, kInk);  // nostrils
  image.set(18, 15, kInk);
  for (const auto& wart : {std::array{8, 20}, std::array{23, 21}, std::array{20, 16}}) {
    image.set(wart[0], wart[1], kToad[3]);
    image.set(wart[0] + 1, wart[1] + 1, kToad[1]);
  }
  DrawEye(image, 10, 11, 4.6, 0);
  DrawEye(image, 22, 11, 4.6, 0);
  Outline(image, kInk);
  return image;
}

// Half turned to the left, between sitting sideways and facing the player.
Image ThreeQuarterToad() {
  Image image = Blank();
  DrawBlob(image, Part(5.5, 25, 3.8, 4.5, -0.1), kInk);
  DrawBlob(image, Part(15.5, 20, 12, 9.5), kInk);
  DrawBlob(image, Part(25.5, 24, 5.5, 5.5, -0.02, -0.3), kInk);  // near haunch
  DrawBlob(image, Part(13.5, 25, 7.5, 4.6, 0.05, 0, &kBelly), kToad[2]);
  DrawBlob(image, Part(8, 30, 3.2, 1.9, -0.05), kInk);
  DrawBlob(image, Part(18.5, 30, 3.4, 1.9, -0.05), kInk);
  for (int toe : {6, 8, 10, 17, 19, 21}) image.set(toe, 31, kToad[5]);
  DrawCurve(image, {4, 17.5, 12, 19.8, 22, 18.5}, kInk);
  image.set(7, 15, kInk);
  image.set(11, 15, kInk);
  image.set(22, 21, kToad[3]);
  image.set(23, 22, kToad[1]);
  DrawEye(image, 19.5, 10.5, 4.0, -1);
  DrawEye(image, 9, 11, 4.6, -1);
  Outline(image, kInk);
  return image;
}

// Sideways, head to the left, in one of the hop poses.
struct HopPose {
  double rise;       // the body lifted off the ground
  double tilt;       // the body's nose-up turn, radians
  double squash;     // added to the body's width, taken from its height
  double legReach;   // 0 the hind leg folded under, 1 kicked out behind
};
constexpr std::array<HopPose, 4> kHopPoses{{
    {5, -0.42, -1.0, 1.0},   // frame 0: in the air
    {2.5, -0.34, -0.4, 0.5}, // frame 1: pushing off
    {-1, -0.12, 1.4, 0},     // frame 2: crouched to jump
    {0, -0.26, 0, 0},        // frame 3: sitting
}};

Image SideToad(const HopPose& pose) {
  Image image = Blank();
  const double y = -pose.rise;
  // Far legs first, then the body, then the near legs over it.
  const double footX = 21 + 8 * pose.legReach, footY = 29.5 - 2 * pose.legReach + (pose.rise > 3 ? -1 : 0);
  DrawThickLine(image, 22, 23 + y, footX + 2, footY, 1.6, kToad[1]);
  DrawBlob(image, Part(17.5, 20.5 + y, 11 + pose.squash, 8 - pose.squash * 0.6, 0, pose.tilt), kInk);
  DrawBlob(image, Part(9.5, 17 + y, 7, 6, 0.05, pose.tilt), std::nullopt);  // head, one with the body
  DrawBlob(image, Part(15, 24.5 + y, 8, 3.4 - pose.squash * 0.3, 0.05, pose.tilt * 0.5, &kBelly), kToad[2]);
  // Near hind leg: the thigh, the shin down to a long foot.
  const double thighX = 23 + 2 * pose.legReach, thighY = 23 + y + pose.legReach;
  DrawBlob(image, Part(thighX, thighY, 6 - pose.legReach, 5 - pose.legReach, -0.02, -0.5), kInk);
  DrawThickLine(image, thighX + 2, thighY + 2, footX, footY - 1, 1.5 - 0.3 * pose.legReach, kToad[3]);
  DrawBlob(image, Part(footX - 3 + 3 * pose.legReach, footY, 5, 1.6, 0, pose.legReach * 0.3), kInk);
  // Front leg reaching down, or forward in the leap.
  const double handX = 7 - 3 * pose.legReach, handY = 29.5 - 2.5 * pose.legReach;
  DrawThickLine(image, 10, 23 + y, handX + 1, handY - 0.5, 1.5, kToad[3]);
  DrawBlob(image, Part(handX, handY, 2.8, 1.6, 0), kInk);
  DrawLine(image, 3.5, 18.5 + y, 13.5, 20.5 + y, kInk);  // mouth
  image.set(4, static_cast<int>(14.5 + y), kInk);        // nostril
  image.set(17, static_cast<int>(16 + y), kToad[3]);     // warts
  image.set(21, static_cast<int>(18 + y), kToad[3]);
  DrawEye(image, 11, 11.5 + y, 4.3, -1);
  Outline(image, kInk);
  return image;
}

std::array<Image, 12> ToadFrames() {
  std::array<Image, 12> frames;
  for (std::size_t i = 0; i < 4; ++i) frames[i] = SideToad(kHopPoses[i]);
  frames[4] = ThreeQuarterToad();
  frames[5] = FrontToad(0);
  frames[6] = FrontToad(1);
  frames[7] = FrontToad(2);
  frames[8] = MirrorX(frames[4]);
  frames[9] = MirrorX(frames[3]);   // sitting
  frames[10] = MirrorX(frames[2]);  // crouched
  frames[11] = MirrorX(frames[0]);  // in the air
  return frames;
}

}  // namespace

void AddHeroPictures(PictureSet& pictures) {
  std::array<Image, 12> frames = ToadFrames();
  for (std::size_t i = 0; i < frames.size(); ++i) pictures[63 + i] = Keyed(std::move(frames[i]));
}

}  // namespace quarrion::assets::art
