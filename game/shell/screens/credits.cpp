// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/credits.h"

#include "game/shell/platform/input.h"
#include "game/shell/screens/screen_drawing.h"

// The project's addresses come from the build (QUARRION_WEB_ADDRESS, QUARRION_MAIL_ADDRESS).
#ifndef QUARRION_WEB_ADDRESS
#define QUARRION_WEB_ADDRESS "www.quarrion.example.org"
#endif
#ifndef QUARRION_MAIL_ADDRESS
#define QUARRION_MAIL_ADDRESS "team@quarrion.example.org"
#endif

namespace quarrion::shell {
namespace {

constexpr int kCreditsHeading = 21;
constexpr int kHeadingX = 135;
constexpr int kHeadingY = 50;
constexpr int kFirstPosition = 490;
// The test against this value comes after the decrement, so -850 itself is never drawn. One pass
// is 1340 frames, 490 down to -849, about 27 seconds of waiting at 20 ms each.
constexpr int kEndPosition = -850;  // one pass shows positions 490 down to -849
constexpr int kFrameMs = 20;

constexpr const char* kNameLine = "       Quarrion";

// Redraws the whole picture for one scroll position. A line's y is position plus its offset: at
// position 490 the line with offset 640 lies at 1130, far below the screen, and rises one pixel
// with each frame.
void DrawCreditsFrame(ScreenHost& host, int position) {
  ClearScreen(host);
  DrawPicture(host, kCreditsHeading, kHeadingX, kHeadingY);
  for (const CreditLine& line : kCreditLines) DrawText(host, line.x, position + line.offset, line.text);
  Present(host);
}

}  // namespace

// The four theme lines name the sources of all six tracks.
const std::array<CreditLine, 12> kCreditLines{{
    {50, 0, "Coding and design:"},
    {150, 40, kNameLine},
    {50, 120, "created Sound and midi:"},
    {150, 160, kNameLine},
    {50, 240, "Midi themes:"},
    {100, 280, "Beethoven: Ode to Joy. Fur Elise"},
    {100, 320, "Grieg: Hall of the Mountain King"},
    {100, 360, "Bach: Toccata in D minor"},
    {100, 400, "Folk: Drunken Sailor. Greensleeves"},
    {50, 540, QUARRION_WEB_ADDRESS},
    {50, 580, QUARRION_MAIL_ADDRESS},
    {10, 640, "Thank you for playing Quarrion!"},
}};

void ScrollCredits(ScreenHost& host) {
  int position = kFirstPosition;
  for (;;) {
    DrawCreditsFrame(host, position);
    --position;
    // The wait sits between drawing and polling, so the first frame is shown before any key can
    // end the scroll.
    if (!WaitKeepingInput(host, kFrameMs)) return;
    platform::Input& input = host.input();
    // Update comes before Down so that the Escape test sees the state polled in this frame.
    input.Update();
    if (input.Down(platform::InputState::kButton3)) return;
    if (position <= kEndPosition) position = kFirstPosition;
  }
}

}  // namespace quarrion::shell
