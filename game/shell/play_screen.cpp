// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/play_screen.h"

#include "game/shell/cave_pictures.h"
#include "game/shell/paused_card.h"
#include "game/shell/platform/direction_keys.h"
#include "game/shell/screens/sprite_text.h"

namespace quarrion::shell {
namespace {

using platform::InputState;

constexpr int kCell = 32;
constexpr int kFramesPerStep = 8;
constexpr int kSlideDecay = 4;

// The one-shot keys of play: each press acts once.
constexpr InputState kOneShotKeys[] = {InputState::kButton2, InputState::kButton3,
                                       InputState::kButton4, InputState::kButton5,
                                       InputState::kButton6};

void Decay(std::int32_t& offset) {
  if (offset < 0) offset += kSlideDecay;
  if (offset > 0) offset -= kSlideDecay;
}

// A picture wholly outside the screen is not drawn at all: what the clipping would leave of it.
bool OnScreen(int x, int y, int width, int height) {
  return x < platform::kScreenWidth && y < platform::kScreenHeight && x + width > 0 &&
         y + height > 0;
}

}  // namespace

int FrameMilliseconds(int speed) {
  switch (speed) {
    case 1: return 15;
    case 2: return 13;
    case 3: return 10;
    default: return 0;
  }
}

std::string ZeroPadded(std::int32_t number, int width) {
  std::string digits = std::to_string(number);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  return digits;
}

PlayScreen::PlayScreen(platform::DXDraw& dxDraw, platform::ImageList& images,
                       platform::Input& input, platform::Clock& clock, world::World& world,
                       const Settings& settings)
    : dxDraw_(dxDraw),
      images_(images),
      input_(input),
      clock_(clock),
      world_(world),
      settings_(settings),
      playLeft_([] { return false; }) {}

void PlayScreen::RunFrame() {
  // A surface that cannot be drawn freezes play: no input, no step, no time.
  if (!dxDraw_.CanDraw()) return;
  const std::int64_t start = clock_.TickMicroseconds();

  ReadInput();
  if (playLeft_()) return;
  if (FramePhase == 0 && Paused == 0) {
    const world::Outcome outcome = world_.WorldUpdate();
    if (outcome != world::Outcome::None && levelEnded_) levelEnded_(outcome);
    if (playLeft_()) return;
  }

  dxDraw_.Fill(0);
  DrawCave();
  DrawStatusLine();
  SlideStatusLine();
  if (Paused != 0) DrawPausedCard(dxDraw_, images_, input_.PadAttached());
  dxDraw_.Flip();

  // After the frame is presented, so the new view shows from the next frame on.
  view.Follow(world_.state().HeroX, world_.state().HeroY);
  FramePhase = (FramePhase + 1) % kFramesPerStep;
  world_.ExitTimeBonus();
  WaitOutFrame(start);
  world_.ExtraLifeCheck();
}

void PlayScreen::ReadInput() {
  input_.Update();
  world::KeyStates keys;
  keys.up = input_.Down(InputState::kUp);
  keys.down = input_.Down(InputState::kDown);
  keys.left = input_.Down(InputState::kLeft);
  keys.right = input_.Down(InputState::kRight);
  keys.grab = input_.Down(InputState::kButton1);
  keys.enter = input_.Down(InputState::kButton2);
  keys.escape = input_.Down(InputState::kButton3);
  keys.tab = input_.Down(InputState::kButton4);
  keys.pause = input_.Down(InputState::kButton5);
  keys.info = input_.Down(InputState::kButton6);
  for (const platform::DirectionKey& key : platform::kDirectionKeys) {
    if (input_.NewPress(key.state)) keys.tapped = key.direction;
  }
  if (replay_) replay_->Apply(world_.state().StepIndex, keys);

  const world::FrameCommands commands = world_.ReadInput(keys);
  // The clear first: an arrow held while P is pressed pauses.
  if (commands.clearPaused) Paused = 0;
  if (commands.togglePaused) Paused = Paused == 0 ? 1 : 0;
  if (commands.toggleStatus) StatusShown = !StatusShown;
  for (InputState key : kOneShotKeys) input_.Remove(key);
}

// Column by column, each from the top: a cell drawn later covers a sliding neighbour.
void PlayScreen::DrawCave() {
  platform::IndexedSurface& surface = dxDraw_.Surface();
  world::Cave& cave = world_.cave();
  for (int x = 0; x < kCaveWidth; ++x) {
    for (int y = 0; y < kCaveHeight; ++y) {
      world::Cell& cell = cave.at(x, y);
      Decay(cell.dx);
      Decay(cell.dy);
      const std::optional<int> picture = CellPicture(cell.kind, cell.frame);
      if (!picture) continue;
      const int left = kCell * x + view.ViewX + cell.dx;
      const int top = kCell * y + view.ViewY + cell.dy;
      if (!OnScreen(left, top, kCell, kCell)) continue;
      images_.Draw(surface, *picture, left, top);
    }
  }
}

void PlayScreen::DrawStatusLine() {
  const world::WorldState& s = world_.state();
  struct Field {
    int x;
    int y;
    const char* label;
    std::int32_t value;
    int width;
  };
  const Field fields[] = {
      {10, StatusTopY, "DIAMOND:", s.Collected, 3},
      {240, StatusTopY, "REQUIRED:", s.Required, 2},
      {490, StatusTopY, "COST:", s.Cost, 2},
      {10, StatusBottomY, "TIME:", s.TimeLeft, 3},
      {200, StatusBottomY, "LIVES:", s.Lives, 2},
      {400, StatusBottomY, "SCORE:", s.Score, 5},
  };
  platform::IndexedSurface& surface = dxDraw_.Surface();
  for (const Field& f : fields) {
    DrawSpriteText(images_, surface, f.x, f.y, f.label + ZeroPadded(f.value, f.width));
  }
}

// One pixel a frame. The top line stops at -20, leaving the lowest three rows of its glyphs on
// screen; the bottom line leaves the screen completely.
void PlayScreen::SlideStatusLine() {
  if (StatusShown) {
    if (StatusTopY < kStatusTopShown) ++StatusTopY;
    if (StatusBottomY > kStatusBottomShown) --StatusBottomY;
  } else {
    if (StatusTopY > -20) --StatusTopY;
    if (StatusBottomY < 480) ++StatusBottomY;
  }
}

// The time of drawing and presenting counts toward the least frame time. Whole-millisecond sleeps
// overshoot, so the last stretch before the deadline only yields: the frame ends within a few
// microseconds of its time instead of up to a millisecond late.
void PlayScreen::WaitOutFrame(std::int64_t startMicroseconds) {
  constexpr std::int64_t kSleepMargin = 1500;  // a 1 ms sleep can take this long
  const std::int64_t deadline = startMicroseconds + FrameMilliseconds(settings_.speed) * 1000;
  for (std::int64_t now; (now = clock_.TickMicroseconds()) < deadline;) {
    if (deadline - now > kSleepMargin) {
      clock_.Sleep(1);
    } else {
      clock_.Yield();
    }
  }
}

}  // namespace quarrion::shell
