// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "game/assets/pictures/cave_art.h"
#include "game/assets/pictures/cave_colours.h"

namespace quarrion::assets::art {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;

// One feather: a tapered quill from its root (x0, y0) to its tip, lit on its upper edge.
void DrawFeather(Image& image, double x0, double y0, double x1, double y1, double width, double level) {
  const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy, len = std::sqrt(len2);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      const double along = (px * dx + py * dy) / len2;
      if (along < -0.08 || along > 1.02) continue;
      const double t = std::clamp(along, 0.0, 1.0);
      const double side = (px * dy - py * dx) / len;  // across the feather
      if (std::abs(side) > width * (1 - 0.75 * t * t)) continue;
      // Upper half bright, lower half in its own shadow.
      const bool upper = (side < 0) == (dx < 0);
      image.at(x, y) = kFeather.Nearest(level + (upper ? 0.2 : -0.15) + 0.15 * t);
    }
  }
}

// One wing on the left of its shoulder, raised by lift (radians above the horizontal). Four
// feathers fan downward from the leading one, shorter toward the body, each edged so they stay
// apart.
void DrawLeftWing(Image& image, double sx, double sy, double lift) {
  struct Quill {
    double fan, length, width, level;
  };
  constexpr std::array<Quill, 4> kQuills{{
      {0, 14, 2.5, 0.72}, {24, 12.5, 2.4, 0.6}, {48, 10.5, 2.3, 0.5}, {72, 8, 2.1, 0.4}}};
  for (auto it = kQuills.rbegin(); it != kQuills.rend(); ++it) {
    const double a = std::numbers::pi - lift + it->fan * kDegree;
    Image feather = Blank(image.width, image.height);
    DrawFeather(feather, sx, sy, sx + it->length * std::cos(a), sy - it->length * std::sin(a), it->width,
                it->level);
    Outline(feather, kFeather[0]);
    Overlay(image, feather);
  }
}

// The beetle's round green shell, split down the middle, under a dark head with two eyes that
// look about. Round, green and with eyes: nothing like the cut blue diamonds it turns into.
void DrawBeetleBody(Image& image, double cy, double look) {
  const Blob shell{16, cy + 2, 7.5, 7, &kBeetle, 0.05, 0.55};
  DrawBlob(image, shell, kBeetle[0]);
  DrawLine(image, 16, cy - 3, 16, cy + 8.5, kBeetle[0]);  // where the wing cases meet
  const Blob head{16, cy - 4.5, 4.5, 3.2, &kDark, 0.3, 0.3};
  DrawBlob(image, head, kBeetle[0]);
  Outline(image, kBeetle[0]);
  for (const int side : {-1, 1}) {
    // Feelers, then the eyes.
    DrawLine(image, 16 + side * 2, cy - 7, 16 + side * 5, cy - 11, kBeetle[0]);
    image.set(static_cast<int>(16 + side * 5), static_cast<int>(cy - 11), kBeetle[3]);
    const double ex = 16 + side * 2.2;
    FillDisc(image, ex, cy - 4.5, 1.8, kWhite);
    FillDisc(image, ex + look, cy - 4.3, 0.9, kBlack);
  }
}

// The heap-of-diamond creature: a beetle between two wings beating through the six frames (frame
// 0 up, frame 3 down) while its body bobs against the beat.
Image WingedBeetle(int frame) {
  Image wing = Blank();
  const double beat = std::cos(kTwoPi * frame / 6);
  const double bob = -std::round(beat);
  DrawLeftWing(wing, 11.5, 15 + bob, 12 * kDegree + 36 * kDegree * beat);
  Image image = Blank();
  Overlay(image, wing);
  Overlay(image, MirrorX(wing));
  // The wings pass each height twice a beat; the eyes, looking the other way, tell the two apart.
  constexpr std::array<double, 6> kLookOfFrame{0, -0.9, -0.9, 0, 0.9, 0.9};
  DrawBeetleBody(image, 14 + bob, kLookOfFrame[static_cast<std::size_t>(frame)]);
  return image;
}

// A leg of the spider on its right side: from the hip up to a knee and down to the foot.
struct Leg {
  double hipY, kneeX, kneeY, footX, footY;
};
constexpr std::array<Leg, 4> kLegs{{
    {12, 25, 5, 30, 12}, {14.5, 27, 9, 31, 19}, {17, 26, 14, 30, 25}, {19, 23, 18, 26, 30}}};

void DrawLegs(Image& image, double bodyY, int frame) {
  for (int side = -1; side <= 1; side += 2) {
    for (std::size_t i = 0; i < kLegs.size(); ++i) {
      const Leg& leg = kLegs[i];
      // Alternate legs swing together, the two sides in opposite phase: a scuttling gait.
      const double phase = kTwoPi * frame / 6 + ((i % 2 == 0) == (side > 0) ? 0 : std::numbers::pi);
      const double lift = 2.2 * std::max(0.0, std::sin(phase));
      const double reach = 1.5 * std::cos(phase);
      auto x = [&](double lx) { return 16 + side * (lx - 16); };
      const double hx = x(20), hy = bodyY + leg.hipY - 15;
      const double kx = x(leg.kneeX + reach * 0.5), ky = leg.kneeY - lift + (bodyY - 15);
      const double fx = x(leg.footX + reach), fy = leg.footY - lift;
      DrawThickLine(image, hx, hy, kx, ky, 1.2, kSpider[1]);
      DrawThickLine(image, kx, ky, fx, fy, 0.9, kSpider[1]);
      image.set(static_cast<int>(kx), static_cast<int>(ky) - 1, kSpider[3]);  // the knee shines
    }
  }
}

// The one-eyed spider: a round purple body on eight scuttling legs, with a single great eye that
// looks left and right and blinks once in the cycle.
Image Spider(int frame) {
  constexpr std::array<double, 6> kBob{0, -1, -1, 0, -1, -1};
  constexpr std::array<double, 6> kLook{-1.3, -0.7, 0.6, 1.3, 0.7, -0.6};
  const double bodyY = 16 + kBob[static_cast<std::size_t>(frame)];
  Image image = Blank();
  DrawLegs(image, bodyY, frame);
  const Blob body{16, bodyY, 9.5, 8.5, &kSpider, 0.05, 0.6};
  DrawBlob(image, body, kSpider[0]);
  // Fangs below the eye.
  for (int side : {-1, 1}) {
    DrawLine(image, 16 + side * 2.5, bodyY + 6, 16 + side * 1.5, bodyY + 9, kWhite);
  }
  Outline(image, kSpider[0]);

  const double eyeX = 16, eyeY = bodyY - 1;
  Image eye = Blank();
  const Blob white{eyeX, eyeY, 5.5, 5, &kFeather, 0.35, 0.2};
  if (frame == 4) {
    // Blink: the lid is shut, a dark seam across it.
    const Blob lid{eyeX, eyeY, 5.5, 5, &kSpider, 0.25, 0.3};
    DrawBlob(eye, lid, kSpider[0]);
    DrawLine(eye, eyeX - 4.5, eyeY + 0.5, eyeX + 4.5, eyeY + 0.5, kSpider[0]);
  } else {
    DrawBlob(eye, white, kFeather[0]);
    const double ix = eyeX + kLook[static_cast<std::size_t>(frame)];
    FillDisc(eye, ix, eyeY + 0.5, 3.1, kFire[2]);
    FillDisc(eye, ix - 0.4, eyeY, 2.2, kFire[4]);
    FillDisc(eye, ix, eyeY + 0.5, 1.5, kBlack);
    eye.set(static_cast<int>(ix - 1.5), static_cast<int>(eyeY - 1.5), kWhite);
  }
  Outline(eye, kSpider[0]);
  Overlay(image, eye);
  return image;
}

}  // namespace

void AddCreaturePictures(PictureSet& pictures) {
  for (int frame = 0; frame < 6; ++frame) {
    pictures[static_cast<std::size_t>(50 + frame)] = Keyed(WingedBeetle(frame));
    pictures[static_cast<std::size_t>(56 + frame)] = Keyed(Spider(frame));
  }
}

}  // namespace quarrion::assets::art
