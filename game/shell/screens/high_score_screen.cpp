// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/screens/high_score_screen.h"

#include <chrono>

#include "game/shell/platform/dxdraw.h"
#include "game/shell/platform/timer.h"
#include "game/shell/platform/virtual_keys.h"
#include "game/world/world.h"
#include "game/shell/screens/screen_drawing.h"

namespace quarrion::shell {
namespace {

constexpr int kBorderTop = 0;
// 480 - 32, so the lower row of 32-pixel pictures ends at the screen's bottom edge.
constexpr int kBorderBottom = 448;
constexpr int kBorderStep = 32;
constexpr int kFirstDiamondFrame = 13;  // 13..16

constexpr platform::Rgb kWhite{255, 255, 255};
constexpr platform::Rgb kBlue{0, 0, 255};
constexpr platform::Rgb kRed{255, 0, 0};
constexpr int kHeadlineSize = 22;
constexpr int kTextSize = 18;
constexpr int kHeadlineY = 40;
// A headline 300 pixels wide starts at x = (680 - 300) / 2 = 190.
constexpr int kHeadlineCentreWidth = 680;  // centres on x = 340, not on the screen's middle
constexpr const char* kRowSeparator = "       -         ";

// Any level number other than kAllLevelsPassed gives the condolence text.
std::string Headline(int levelNumber) {
  return levelNumber == kAllLevelsPassed ? "We congratulate on passing of all levels!"
                                         : "Our condolences! Yours of Tobbin has died!";
}

}  // namespace

// The clock seeds the generator, so border and row colours differ from run to run. returnToTitle
// must hold a callable: Timer4Timer calls it unchecked, and an empty std::function would throw.
HighScoreScreen::HighScoreScreen(ScreenHost& host, ScreenState& state, ScreenTimers& timers,
                                 std::function<void()> returnToTitle)
    : host_(host),
      state_(state),
      timers_(timers),
      returnToTitle_(std::move(returnToTitle)),
      random_(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

// Opens the screen for the score now in the world state. The rank kept here decides whether the
// ticks ask for a name, and clearing LastKey keeps an earlier key press out of that name.
void HighScoreScreen::RankScore() {
  state_.ScreenMode = kScreenHighScores;
  rank_ = table_.Rank(host_.world().state().Score);
  timers_.screen(kHighScoreTimer).Enter();
  state_.LastKey = 0;
}

// One tick of the screen: the picture is rebuilt from nothing, then the pending key is used up. In
// demo mode nothing is drawn and control goes straight back to the title.
void HighScoreScreen::Timer4Timer() {
  if (state_.DemoMode != 0) {
    returnToTitle_();
  } else {
    // Flips between 0 and 1, so DrawPrompt shows the cursor on every other tick.
    timer4Tag_ ^= 1;
    ClearScreen(host_);
    DrawDiamondBorder();
    DrawTable();
    // A rank above 0 means a name is still awaited. Enter sets it to 0, after which the prompt is
    // gone and only Escape has an effect.
    if (rank_ > 0) {
      DrawPrompt();
      TakeKey();
    }
    host_.dxDraw().GetCanvas().Release();
    Present(host_);
    // TakeKey ignores Escape, so leaving this way before Enter stores no entry.
    if (state_.LastKey == platform::vk::kEscape) returnToTitle_();
  }
  // Cleared on every path, so one press acts in a single tick.
  state_.LastKey = 0;
  state_.LastShift = 0;
  table_.PadNames();
}

// Picks each picture anew on every tick, which makes the border sparkle. The distribution includes
// both ends, so 0..3 gives frames 13..16.
void HighScoreScreen::DrawDiamondBorder() {
  std::uniform_int_distribution<int> frame(0, 3);
  for (const int y : {kBorderTop, kBorderBottom}) {
    for (int x = 0; x < platform::kScreenWidth; x += kBorderStep) {
      DrawPicture(host_, kFirstDiamondFrame + frame(random_), x, y);
    }
  }
}

void HighScoreScreen::DrawTable() {
  platform::Canvas& canvas = host_.dxDraw().GetCanvas();
  canvas.SetBrushClear(true);
  canvas.SetFont(platform::FontFace::kArial, kHeadlineSize, kWhite);
  const std::string headline = Headline(host_.world().state().LevelNumber);
  canvas.TextOut((kHeadlineCentreWidth - canvas.TextWidth(headline)) / 2, kHeadlineY, headline);
  canvas.SetFont(platform::FontFace::kArial, kTextSize, kBlue);
  canvas.TextOut(250, 80, "The best of 10 players:");
  for (int i = 0; i < kHighScoreEntries; ++i) {
    // Table entries count from 1. Row i = 0 is entry 1 at y = 120, and the tenth row lies at 390,
    // above the prompt at 420.
    const HighScoreEntry& entry = table_.entry(i + 1);
    canvas.SetFont(platform::FontFace::kCourier, kTextSize, RandomColour());
    canvas.TextOut(10, 120 + 30 * i, entry.name + kRowSeparator + entry.score);
  }
}

void HighScoreScreen::DrawPrompt() {
  platform::Canvas& canvas = host_.dxDraw().GetCanvas();
  canvas.SetFont(platform::FontFace::kArial, kTextSize, kRed);
  canvas.TextOut(10, 420, "Enter yuore name: " + enteredName_ + (timer4Tag_ == 1 ? "_" : ""));
}

// Acts on the last key pressed since the previous tick; what it changes shows from the next tick.
void HighScoreScreen::TakeKey() {
  namespace vk = platform::vk;
  const int key = state_.LastKey;
  if (key == vk::kBackspace) {
    // pop_back on an empty string is undefined, so Backspace then does nothing.
    if (!enteredName_.empty()) enteredName_.pop_back();
  } else if (key == vk::kEnter) {
    // StoreEntry reads rank_, so it must run before the reset to 0.
    StoreEntry();
    rank_ = 0;
  } else if (key == vk::kSpace) {
    enteredName_ += ' ';
  } else if (key >= vk::Digit(0) && key <= vk::Digit(9)) {
    enteredName_ += static_cast<char>('0' + (key - vk::kDigit0));
  } else if (key >= vk::Letter('A') && key <= vk::Letter('Z')) {
    // Key codes for letters ignore Shift, so the case comes from LastShift: code 66 gives 'b', or
    // 'B' when LastShift is 1.
    const char letter = static_cast<char>('a' + (key - vk::kLetterA));
    enteredName_ += state_.LastShift == 1 ? static_cast<char>(letter - 'a' + 'A') : letter;
  }
}

// Takes the score from the world state again, so it must still be the one RankScore ranked.
void HighScoreScreen::StoreEntry() {
  table_.Store(rank_, enteredName_, host_.world().state().Score);
}

platform::Rgb HighScoreScreen::RandomColour() {
  // The standard does not allow uniform_int_distribution over 8-bit types, so it draws an int in
  // 0..255 and narrows it without loss.
  std::uniform_int_distribution<int> channel(0, 255);
  const auto next = [&] { return static_cast<std::uint8_t>(channel(random_)); };
  const std::uint8_t r = next();
  const std::uint8_t g = next();
  return {r, g, next()};
}

}  // namespace quarrion::shell
