// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/wipes.h"

#include "game/shell/platform/dxdraw.h"
#include "game/shell/screens/screen_drawing.h"

namespace quarrion::shell {
namespace {

// Blacks out the screen in steps, either with a growing disc or with lines closing in from top and
// bottom. Each step draws on the canvas, releases it, presents the frame and waits while input is
// still handled. If a wait fails, the wipe stops at once and skips the final clear.
constexpr platform::Rgb kBlack{0, 0, 0};
constexpr int kDiscCentre = 320;
constexpr int kDiscStep = 17;
constexpr int kDiscSteps = 24;  // the last disc, k = 23, has radius 391
// Step k = 120 reaches row 240, the middle of the 480 rows.
constexpr int kLineSteps = 121;

platform::Canvas& BlackCanvas(ScreenHost& host) {
  platform::Canvas& canvas = host.dxDraw().GetCanvas();
  canvas.SetPenColour(kBlack);
  canvas.SetBrushColour(kBlack);
  canvas.SetBrushClear(false);
  return canvas;
}

void ClearAndPresent(ScreenHost& host) {
  ClearScreen(host);
  Present(host);
}

}  // namespace

void CircleWipe(ScreenHost& host) {
  for (int k = 0; k < kDiscSteps; ++k) {
    // Checked anew for each disc, since the surface can become unavailable between steps.
    if (!WaitUntilDrawable(host)) return;
    const int r = kDiscStep * k;
    platform::Canvas& canvas = BlackCanvas(host);
    canvas.Ellipse(kDiscCentre - r, kDiscCentre - r, kDiscCentre + r, kDiscCentre + r);
    // The canvas is released before the frame is presented.
    canvas.Release();
    Present(host);
    if (!WaitKeepingInput(host, kTransitionStepMs)) return;
  }
  ClearAndPresent(host);
}

void LineWipe(ScreenHost& host) {
  constexpr int kRight = platform::kScreenWidth;
  constexpr int kBottom = platform::kScreenHeight;
  for (int k = 0; k < kLineSteps; ++k) {
    platform::Canvas& canvas = BlackCanvas(host);
    // Two rows from each edge per step: k = 1 draws 2, 478, 3 and 477.
    for (const int y : {2 * k, kBottom - 2 * k, 2 * k + 1, kBottom - (2 * k + 1)}) {
      canvas.Line(0, y, kRight, y);
    }
    canvas.Release();
    Present(host);
    if (!WaitKeepingInput(host, kTransitionStepMs)) return;
  }
  ClearAndPresent(host);
}

}  // namespace quarrion::shell
