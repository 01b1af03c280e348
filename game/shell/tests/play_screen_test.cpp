// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/shell/cave_pictures.h"
#include "game/shell/play_screen.h"
#include "game/shell/screens/key_line.h"
#include "game/shell/platform/fake/fake_platform.h"
#include "game/world/recording_host.h"

namespace quarrion::shell {
namespace {

using platform::ImageDraw;
using platform::InputState;

// A level block: the rows given, filled out with granite to 40 by 20.
LineList Level(std::vector<std::string> rows, const std::string& parameters) {
  // Two lines stand before the cave, so row y is line y + 2. Rows count from 0: in {"", "#0"} the
  // first row becomes solid granite and the hero stands at column 1, row 1.
  LineList lines{"LEVEL play", parameters};
  rows.resize(kCaveHeight);
  for (std::string& row : rows) {
    row.resize(kCaveWidth, '#');
    lines.push_back(row);
  }
  return lines;
}

// The tests run a PlayScreen frame by frame against fake devices and a real World, then compare
// the pictures drawn, the keys' effect and the state of the world. Load must come first, as it
// gives the world its cave; Frame then runs one frame and returns that frame's draws alone. The
// world steps in the first frame and in every eighth one after it, so many of the frame counts
// here are chosen to end just before or on a step.
class PlayScreenTest : public testing::Test {
 protected:
  void Load(std::vector<std::string> rows,
            const std::string& parameters = "TIME=100 COST=01 COSTADD=01 JUVCVOT=99 ") {
    world.SetLevelLines(Level(std::move(rows), parameters), "play");
    world.state().LevelNumber = 1;
    // A failed assertion leaves this helper but not the test that called it; the test goes on with
    // a world that has no level.
    ASSERT_FALSE(world.LoadLevel(1).has_value());
  }
  // Runs a frame and returns what it drew.
  std::vector<ImageDraw> Frame() {
    fake.imageG.draws.clear();
    play.RunFrame();
    return fake.imageG.draws;
  }
  // The key is down for the read of exactly one frame, and it is up again before the next.
  void Tap(InputState key) {
    fake.input.Hold(key);
    Frame();
    fake.input.Release(key);
  }
  // Gives the first draw whose picture number lies in the range, both ends included.
  static std::optional<ImageDraw> DrawOf(const std::vector<ImageDraw>& draws, int first, int last) {
    for (const ImageDraw& d : draws) {
      if (d.index >= first && d.index <= last) return d;
    }
    return std::nullopt;
  }

  // The order of these members matters: the world is built on the host, and the screen on the
  // fakes, the world and the settings, so each must exist before the one that uses it. The fixed
  // seed makes every run of a test the same.
  platform::FakePlatform fake;
  world::RecordingHost host;
  world::World world{host, std::make_unique<world::Mt19937Random>(7)};
  Settings settings;
  PlayScreen play{fake.dxDraw, fake.imageG, fake.input, fake.clock, world, settings};
};

// The stone starts at column 4, row 1, over a hole. The step puts it in row 2 at once, and the
// picture catches up by 4 pixels a frame: top is 36 in frame 1 and 64, its resting place, in frame
// 8.
TEST_F(PlayScreenTest, AFallingStoneSlidesIntoItsCellOverEightFramesAndTheNextStepComesInTheNinth) {
  Load({"", "#0..*", "#... "});
  for (int frame = 1; frame <= 8; ++frame) {
    const std::optional<ImageDraw> stone = DrawOf(Frame(), 5, 8);
    ASSERT_TRUE(stone.has_value()) << frame;
    EXPECT_EQ(stone->dest.left, 4 * 32) << frame;
    EXPECT_EQ(stone->dest.top, 2 * 32 - 32 + 4 * frame) << frame;
    EXPECT_EQ(world.state().StepIndex, 1) << frame;
  }
  Frame();
  EXPECT_EQ(world.state().StepIndex, 2);
  EXPECT_EQ(fake.dxDraw.flips, 9);
  EXPECT_EQ(fake.dxDraw.fills, 9);
}

// Granite everywhere: every cell draws one of pictures 1..4.
std::vector<ImageDraw> CellDraws(const std::vector<ImageDraw>& draws) {
  std::vector<ImageDraw> cells;
  for (const ImageDraw& d : draws) {
    if (d.index >= 1 && d.index <= 4) cells.push_back(d);
  }
  return cells;
}

TEST_F(PlayScreenTest, CellsAreDrawnColumnByColumnAtTheViewAndOnlyWhereTheyShow) {
  Load({});
  std::vector<ImageDraw> cells = CellDraws(Frame());
  // The screen of 640 by 480 shows 20 columns of 15 rows. Draw 1 lies below draw 0 and draw 15
  // starts the next column, so the order is down first, then right.
  ASSERT_EQ(cells.size(), 20u * 15u);
  EXPECT_EQ(cells[0].dest, (platform::Rect{0, 0, 32, 32}));
  EXPECT_EQ(cells[1].dest, (platform::Rect{0, 32, 32, 64}));
  EXPECT_EQ(cells[15].dest, (platform::Rect{32, 0, 64, 32}));

  // Gliding toward the lower right corner: half of column 19 and of column 39 show.
  play.view = {-640 + 16, -160, 30, 12};
  cells = CellDraws(Frame());
  // Column 19 starts at 19 * 32 - 624 = -16 and column 39 at 624, so both edges show half a cell
  // and 21 columns are drawn. Rows 5 to 19 fill the height exactly. The draws use the view as it
  // was set, before this frame's glide of 16 pixels would bring it to -640.
  ASSERT_EQ(cells.size(), 21u * 15u);
  EXPECT_EQ(cells.front().dest, (platform::Rect{-16, 0, 16, 32}));
  EXPECT_EQ(cells.back().dest, (platform::Rect{624, 448, 656, 480}));
}

TEST_F(PlayScreenTest, PauseStopsTheWorldButNotSlidesViewStatusOrTimeBonus) {
  Load({"", "#0 ", "#  "});
  Tap(InputState::kButton5);  // P: the world step of this frame already does not run
  EXPECT_EQ(play.Paused, 1);
  EXPECT_EQ(world.state().StepIndex, 0);
  // A cell left in the middle of a slide, one whole cell to the side; 16 frames are more than
  // enough for it to come to rest.
  world.cave().at(2, 2).dx = 32;
  world.state().HeroAlive = 0;  // in the exit: the bonus counts every frame
  world.state().EndCounter = 20;
  play.HideStatusLines();
  const int timeLeft = world.state().TimeLeft;
  for (int frame = 0; frame < 16; ++frame) Frame();
  EXPECT_EQ(world.state().StepIndex, 0);
  EXPECT_EQ(world.cave().at(2, 2).dx, 0);
  EXPECT_EQ(world.state().TimeLeft, timeLeft - 16);
  // HideStatusLines puts the top line at -30, and it moves one pixel in each of the 16 paused
  // frames.
  EXPECT_EQ(play.StatusTopY, -30 + 16);

  fake.input.Hold(InputState::kRight);  // an arrow held while P is pressed pauses again
  Tap(InputState::kButton5);
  EXPECT_EQ(play.Paused, 1);
  for (int frame = 0; frame < 8; ++frame) Frame();  // the arrow alone clears the pause
  EXPECT_EQ(play.Paused, 0);
  // Any eight frames in a row hold one step, so the count is 1 wherever in the cycle the pause
  // ended.
  EXPECT_EQ(world.state().StepIndex, 1);
}

// Taps and holds go through one path: a press is seen at the next frame's read even when it is
// already up, and a direction pressed since the last world step moves the hero at the next step
// when no direction is held then. Each case starts on the frame after a step.
TEST(PlayTaps, ATapMovesTheHeroOnceAHoldOneCellAStepAndPPausesForAnyPress) {
  struct Case {
    const char* what;
    InputState key;
    int frames;  // frames the key is held; 0: pressed and released between two frames
    int moves;
    int paused;
  };
  // The step frames are 0, 8, 16 and so on, and a key goes down before frame 1. Held for 7 frames
  // it is up before the step in frame 8, so the remembered press makes the move. Held for 10 it is
  // down at that step, and frames 9 and 10 must not count as a new press, or the hero would move
  // twice. Held for 24 it meets the steps in 8, 16 and 24.
  const Case cases[] = {
      {"right tapped between two frames", InputState::kRight, 0, 1, 0},
      {"right tapped for 1 frame", InputState::kRight, 1, 1, 0},
      {"right tapped for 3 frames", InputState::kRight, 3, 1, 0},
      {"right tapped for 7 frames", InputState::kRight, 7, 1, 0},
      {"right held over one step", InputState::kRight, 10, 1, 0},
      {"right held over three steps", InputState::kRight, 24, 3, 0},
      {"down tapped for 1 frame", InputState::kDown, 1, 1, 0},
      {"P pressed between two frames", InputState::kButton5, 0, 0, 1},
      {"P pressed for 1 frame", InputState::kButton5, 1, 0, 1},
  };
  for (const Case& c : cases) {
    platform::FakePlatform fake;
    world::RecordingHost host;
    world::World world{host, std::make_unique<world::Mt19937Random>(7)};
    Settings settings;
    PlayScreen play{fake.dxDraw, fake.imageG, fake.input, fake.clock, world, settings};
    world.SetLevelLines(Level({"", "#0     ", "#      ", "#      "}, "TIME=100 COST=01 COSTADD=01 JUVCVOT=99 "),
                        "play");
    world.state().LevelNumber = 1;
    ASSERT_FALSE(world.LoadLevel(1).has_value());
    play.RunFrame();  // the step of phase 0
    fake.input.Hold(c.key);
    for (int frame = 0; frame < c.frames; ++frame) play.RunFrame();
    fake.input.Release(c.key);
    for (int frame = 0; frame < 24; ++frame) play.RunFrame();  // three more steps, keys up
    // The hero starts at 1, 1 and these keys lead right or down, so the sum of both distances
    // counts the moves.
    const int moved = world.state().HeroX - 1 + world.state().HeroY - 1;
    EXPECT_EQ(moved, c.moves) << c.what;
    EXPECT_EQ(play.Paused, c.paused) << c.what;
  }
}

TEST_F(PlayScreenTest, ATapLeftOverWhenTheLevelIsLoadedAgainDoesNotMoveTheHeroInTheNewAttempt) {
  Load({"", "#0     "});
  Frame();  // the step of phase 0
  fake.input.Hold(InputState::kRight);
  Frame();
  fake.input.Release(InputState::kRight);
  // Nothing is called on the screen here, so the remembered press has to be dropped through the
  // loading of the level itself. The 16 frames below hold two steps, and a press left over would
  // put the hero in column 2.
  ASSERT_FALSE(world.LoadLevel(1).has_value());  // Escape and a new game, or a lost life
  for (int frame = 0; frame < 16; ++frame) Frame();
  EXPECT_EQ(world.state().HeroX, 1);
}

TEST_F(PlayScreenTest, ARecordedLineOfTappedKeysReplaysTheSameCave) {
  Load({"", "#0 . . .", "# ..  . ", "#. . .. "});
  const InputState taps[] = {InputState::kRight, InputState::kDown, InputState::kRight,
                             InputState::kRight, InputState::kUp, InputState::kRight};
  play.RunFrame();
  // Each tap takes 8 frames, 2 with the key down and 6 with it up, so one step falls in each. With
  // the step of the first frame that makes 7, and the recorded line holds at least one character
  // for each.
  for (const InputState key : taps) {
    fake.input.Hold(key);
    Frame();
    Frame();
    fake.input.Release(key);
    for (int frame = 0; frame < 6; ++frame) Frame();
  }
  const std::string line = world.KeyFileLines().front();
  ASSERT_GE(line.size(), 7u);

  platform::FakePlatform replayFake;
  world::RecordingHost replayHost;
  // No key is held on the replay's own input, so its hero can move by the recorded line alone. The
  // seed and the level lines are those of the first run, as the same keys in another cave would
  // prove nothing.
  replayHost.SetDemoMode(true);
  world::World replay{replayHost, std::make_unique<world::Mt19937Random>(7)};
  replay.SetLevelLines(world.levelLines(), "play");
  replay.state().LevelNumber = 1;
  ASSERT_FALSE(replay.LoadLevel(1).has_value());
  replay.demoInput().Fill(line);
  PlayScreen replayPlay{replayFake.dxDraw, replayFake.imageG, replayFake.input, replayFake.clock, replay, settings};
  // Step n runs in frame 8 * n - 7, so this stops right on the last recorded step: 49 frames for 7
  // characters. More frames could run a step that the first run did not have.
  for (std::size_t frame = 0; frame < 8 * line.size() - 7; ++frame) replayPlay.RunFrame();
  EXPECT_EQ(replay.state().StepIndex, world.state().StepIndex);
  EXPECT_EQ(replay.state().HeroX, world.state().HeroX);
  EXPECT_EQ(replay.state().HeroY, world.state().HeroY);
  // Four taps to the right lead from column 1 to 5, while down and up cancel out. The fixed number
  // catches two runs that agree because neither hero moved.
  EXPECT_EQ(replay.state().HeroX, 5);
  for (int x = 0; x < kCaveWidth; ++x) {
    for (int y = 0; y < kCaveHeight; ++y) {
      EXPECT_EQ(replay.cave().at(x, y).kind, world.cave().at(x, y).kind) << x << "," << y;
    }
  }
}

TEST_F(PlayScreenTest, ThePausedCardStandsOverTheCaveWhilePausedAndNamesTheControls) {
  Load({"", "#0 ", "#  "});
  // A log entry is "text", two fields and then the words, which may contain spaces: "text 200 180
  // Go on" gives "Go on". The log is emptied on each call, so a call returns what was written
  // since the one before.
  const auto cardTexts = [this] {
    std::vector<std::string> texts;
    for (const std::string& line : fake.dxDraw.canvas.log)
      if (line.rfind("text ", 0) == 0) texts.push_back(line.substr(line.find(' ', line.find(' ', 5) + 1) + 1));
    fake.dxDraw.canvas.log.clear();
    return texts;
  };
  // Pictures 122 to 147 are the letters A to Z, so 137 reads as P. The status lines use the same
  // letters, and the test on the top edge keeps them out of the heading.
  const auto headingDrawn = [](const std::vector<ImageDraw>& draws) {
    std::string heading;
    for (const ImageDraw& d : draws)
      if (d.dest.top == 166 && d.index >= 122 && d.index <= 147) heading += static_cast<char>('A' + d.index - 122);
    return heading;
  };
  EXPECT_EQ(headingDrawn(Frame()), "");
  for (const bool pad : {false, true}) {
    fake.input.padAttached = pad;
    cardTexts();
    Tap(InputState::kButton5);
    const std::vector<ImageDraw> draws = Frame();
    EXPECT_EQ(headingDrawn(draws), "PAUSED") << pad;
    const ControlNames& names = ControlNamesFor(pad);
    std::vector<std::string> expected{names.resumes};
    expected.insert(expected.end(), names.pauseOthers.begin(), names.pauseOthers.end());
    const std::vector<std::string> texts = cardTexts();
    ASSERT_GE(texts.size(), expected.size()) << pad;
    // Two frames with the card have run since the log was emptied, so the comparison takes the end
    // of the list, which is the card of the last frame.
    EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<std::ptrdiff_t>(expected.size()), texts.end()), expected)
        << pad;
    Tap(InputState::kLeft);  // an arrow plays on: the card goes with the pause
    EXPECT_EQ(play.Paused, 0);
    EXPECT_EQ(headingDrawn(Frame()), "") << pad;
    // This covers the frame of the arrow key too: the pause has to end before the card would be
    // drawn, not one frame later.
    EXPECT_TRUE(cardTexts().empty()) << pad;
  }
}

TEST_F(PlayScreenTest, TheStatusLinesSlideOutAndInOnePixelAFrame) {
  Load({"", "#0"});
  struct Case {
    const char* what;
    std::function<void()> start;
    int topFrames;     // frames until the top line stops
    int bottomFrames;  // ... and the bottom line
    int top;
    int bottom;
  };
  // The cases build on each other, each starting where the last one left the lines. Hiding moves
  // the top line from 3 to -20 in 23 frames and the bottom line from 455 to 480 in 25. After an
  // intro the lines start further out, the top one at -30, so it needs 33 frames to reach 3.
  const Case cases[] = {
      {"I hides them", [&] { Tap(InputState::kButton6); }, 23, 25, -20, 480},
      {"I again brings them back", [&] { Tap(InputState::kButton6); }, 23, 25, 3, 455},
      {"after a level intro", [&] { play.HideStatusLines(); Frame(); }, 33, 35, 3, 455},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.start();  // the first frame of the slide
    int frames = 1;
    int topStopped = 0;
    int bottomStopped = 0;
    // The loop runs well past the last stop, so the final checks also show that the lines stay
    // where they stopped. A count of 0 means that the stop has not been seen yet.
    while (frames < 60) {
      if (!topStopped && play.StatusTopY == c.top) topStopped = frames;
      if (!bottomStopped && play.StatusBottomY == c.bottom) bottomStopped = frames;
      Frame();
      ++frames;
    }
    EXPECT_EQ(topStopped, c.topFrames);
    EXPECT_EQ(bottomStopped, c.bottomFrames);
    EXPECT_EQ(play.StatusTopY, c.top);
    EXPECT_EQ(play.StatusBottomY, c.bottom);
  }
}

// The pictures of the bottom line's last text, from its start at x = 400.
std::vector<int> ScorePictures(const std::vector<ImageDraw>& draws) {
  std::vector<int> pictures;
  for (const ImageDraw& d : draws) {
    if (d.dest.top != PlayScreen::kStatusBottomShown) continue;
    // Earlier texts on the same row are dropped here, which relies on the text at 400 being drawn
    // after them.
    if (d.dest.left == 400) pictures.clear();
    pictures.push_back(d.index);
  }
  return pictures;
}

TEST_F(PlayScreenTest, TheStatusLineWritesNumbersZeroPaddedToTheirWidth) {
  Load({"", "#0"}, "TIME=007 COST=05 COSTADD=20 JUVCVOT=10 ");
  const std::vector<int> score{140, 124, 136, 139, 126, 148};  // S C O R E :
  const auto digits = [](std::string text) {
    std::vector<int> pictures;
    for (char c : text) pictures.push_back(30 + (c - '0'));
    return pictures;
  };
  struct Case {
    std::int32_t value;
    const char* shown;
  };
  // Digit pictures start at 30, so 42 becomes 30, 30, 30, 34, 32. The width of five is a minimum:
  // 123456 keeps all six digits instead of losing one.
  for (const Case& c : {Case{42, "00042"}, Case{123456, "123456"}, Case{0, "00000"}}) {
    world.state().Score = c.value;
    std::vector<int> expected = score;
    for (int d : digits(c.shown)) expected.push_back(d);
    EXPECT_EQ(ScorePictures(Frame()), expected) << c.value;
  }
  EXPECT_EQ(ZeroPadded(7, 3), "007");
  EXPECT_EQ(ZeroPadded(1234, 2), "1234");
}

TEST_F(PlayScreenTest, EachFrameLastsAtLeastTheTimeOfItsSpeed) {
  Load({"", "#0"});
  struct Case {
    int speed;
    std::int64_t frameMs;
  };
  for (const Case& c : {Case{1, 15}, Case{2, 13}, Case{3, 10}, Case{7, 0}, Case{0, 0}}) {
    // The screen reads the settings through a reference, so the new speed counts from the next
    // frame. Speed 1 gives 8 * 15 = 120 ms for the eight frames; 0 and 7, outside the speeds with
    // a delay, do not wait at all.
    settings.speed = static_cast<std::uint8_t>(c.speed);
    const std::int64_t start = fake.clock.TickCount();
    fake.clock.sleeps = 0;
    for (int frame = 0; frame < 8; ++frame) Frame();
    EXPECT_EQ(fake.clock.TickCount() - start, 8 * c.frameMs) << c.speed;
    EXPECT_EQ(fake.clock.sleeps, 8 * c.frameMs) << c.speed;  // one millisecond at a time
  }
}

TEST_F(PlayScreenTest, ASurfaceThatCannotBeDrawnFreezesPlay) {
  Load({"", "#0 ", "#  "});
  fake.dxDraw.canDraw = false;
  fake.input.Hold(InputState::kRight);
  for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(world.state().StepIndex, 0);
  EXPECT_EQ(world.state().HeroX, 1);
  EXPECT_EQ(fake.dxDraw.flips, 0);
  EXPECT_EQ(fake.clock.TickCount(), 0);
  fake.dxDraw.canDraw = true;
  // The frames that could not be drawn did not move the cycle on, so this first drawn one runs the
  // step, and the key still held moves the hero at once.
  Frame();
  EXPECT_EQ(world.state().HeroX, 2);
}

TEST(PlayView, TheCameraWaitsThenJumpsAndTheViewGlidesTowardIt) {
  struct Case {
    const char* what;
    PlayView start;
    int heroX;
    int heroY;
    int frames;
    PlayView end;
  };
  // The view follows from the camera: ViewX is -(CameraX - 10) * 32 and ViewY is -(CameraY - 7) *
  // 32, reached by at most 16 pixels a frame. The camera stays within columns 10 to 30 and rows 7
  // to 12, so the view never shows anything beyond the cave. Camera column 18 thus means -256,
  // which takes 16 frames from 0.
  const Case cases[] = {
      {"hero in column 5: columns 0..19", {}, 5, 3, 1, {0, 0, 10, 7}},
      {"hero in column 35: columns 20..39 after 40 frames", {0, 0, 10, 7}, 35, 3, 40,
       {-640, 0, 30, 7}},
      {"column 16 is inside the camera's window", {0, 0, 10, 7}, 16, 7, 20, {0, 0, 10, 7}},
      {"column 17: the camera jumps to 18, 256 pixels in 16 frames", {0, 0, 10, 7}, 17, 7, 16,
       {-256, 0, 18, 7}},
      {"and is still gliding a frame before", {0, 0, 10, 7}, 17, 7, 15, {-240, 0, 18, 7}},
      {"leaving on the left puts the hero at the centre", {-256, 0, 18, 7}, 10, 7, 16,
       {-256 + 16 * 16, 0, 10, 7}},
      {"the hero 5 rows below the camera: it jumps to 13, clamped to 12", {0, 0, 10, 7}, 10, 12,
       16, {0, -160, 10, 12}},
      {"hero in row 0", {0, -160, 10, 12}, 10, 0, 10, {0, 0, 10, 7}},
  };
  for (const Case& c : cases) {
    PlayView view = c.start;
    // The hero stands still, so the camera jumps in the first call at most and the later calls
    // just let the view glide on.
    for (int frame = 0; frame < c.frames; ++frame) view.Follow(c.heroX, c.heroY);
    EXPECT_EQ(view.ViewX, c.end.ViewX) << c.what;
    EXPECT_EQ(view.ViewY, c.end.ViewY) << c.what;
    EXPECT_EQ(view.CameraX, c.end.CameraX) << c.what;
    EXPECT_EQ(view.CameraY, c.end.CameraY) << c.what;
  }
}

TEST(CellPicture, ByKindAndFrame) {
  struct Case {
    std::int32_t kind;
    std::int32_t frame;
    std::optional<int> picture;
  };
  // Frames on both sides of a range are tried: Hole draws from 1 to 8 and nothing at 0 or 9, and
  // Hero ends at 11. "No picture" needs a value of its own because 0 is a real picture, the one
  // for Sand at frame 0. A negative frame gives no picture either.
  const Case cases[] = {
      {world::Hole, 0, std::nullopt}, {world::Hole, 1, 75},   {world::Hole, 8, 78},
      {world::Hole, 9, std::nullopt}, {world::Sand, 0, 0},    {world::Sand, 9, 158},
      {world::Sand, 10, std::nullopt}, {world::StoneFalling, 3, 8}, {world::Wall, 0, 17},
      {world::MagicWall, 1, std::nullopt}, {world::Exit, 1, 29},  {world::Hero, 11, 74},
      {world::Hero, 12, std::nullopt}, {world::HeapOfDiamondRight, 5, 55},
      {world::HeapOfHoleUp, 0, 56}, {world::MagicWallDiamond, 6, 18}, {world::Lava, 5, 46},
      {world::BlastDiamond, 3, 44}, {world::Vacated, 0, std::nullopt},
      {world::HeroVacated, 0, std::nullopt}, {world::Diamond, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellPicture(c.kind, c.frame), c.picture) << c.kind << " frame " << c.frame;
  }
}

}  // namespace
}  // namespace quarrion::shell
