// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/platform/fake/fake_platform.h"
#include "game/shell/platform/virtual_keys.h"

namespace quarrion::platform {
namespace {

// Records what the loop asks of the window object; idle reports unfinished work `busyIdles`
// times.
struct Recorder : WindowHandler {
  // Keeps a reference to the clock, so the FakePlatform that owns it must be declared before the
  // recorder.
  explicit Recorder(FakeClock& c) : clock(c) {}
  void KeyDown(int key, bool shift) override { log.push_back("down " + std::to_string(key) + (shift ? "S" : "")); }
  void KeyUp(int key, bool) override { log.push_back("up " + std::to_string(key)); }
  bool Idle() override {
    ++idles;
    idleTimes.push_back(clock.TickCount());
    // The count drops on each call: 3 gives true three times, then false. It goes on below zero,
    // which still gives false.
    return busyIdles-- > 0;
  }
  void Closing() override { log.push_back("closing"); }
  void ToggleFullScreenRequested() override { log.push_back("toggle"); }

  FakeClock& clock;
  std::vector<std::string> log;
  int idles = 0;
  int busyIdles = 0;
  std::vector<std::int64_t> idleTimes;
};

TEST(Timers, DueTimerRunsOncePerIntervalWithoutCatchUp) {
  struct Case {
    const char* what;
    int interval;
    int handlerCost;  // ms each handler call takes
    std::vector<std::int64_t> fired;
    bool dueNow = false;  // enabled with its first tick due at once
  } cases[] = {
      {"on time keeps its period", 20, 0, {20, 40, 60, 80, 100}},
      {"a handler shorter than the interval keeps the period", 20, 5, {20, 40, 60, 80, 100}},
      {"an overrun waits a whole interval, no burst", 20, 70, {20, 110}},
      {"due now ticks at once, then keeps the period", 20, 5, {0, 20, 40, 60, 80, 100}, true},
  };
  for (const Case& c : cases) {
    FakePlatform fake;
    Recorder handler(fake.clock);
    Timer timer(c.interval);
    std::vector<std::int64_t> fired;
    timer.SetOnTimer([&] {
      // The time is noted before the clock advances by the handler's cost, so the list holds start
      // times. With interval 20 and cost 5, a tick at 20 ends at 25 and the next still starts at
      // 40. With cost 70 it ends at 90, and the next waits a whole interval until 110.
      fired.push_back(fake.clock.TickCount());
      fake.clock.Advance(c.handlerCost);
    });
    fake.window.AddTimer(timer);
    if (c.dueNow) {
      // Differs from SetEnabled in the first tick alone: due at 0 here, at 20 otherwise.
      timer.EnableDueNow();
    } else {
      timer.SetEnabled(true);
    }
    // The end time is not included: a tick that would fall due at exactly 120 is not in the
    // expected lists.
    fake.window.RunUntil(handler, 120);
    EXPECT_EQ(fired, c.fired) << c.what;
  }
}

TEST(Timers, EnablingStartsTheIntervalAndDisablingStopsIt) {
  FakePlatform fake;
  Recorder handler(fake.clock);
  Timer first(20), second(100);
  std::vector<std::string> fired;
  first.SetOnTimer([&] {
    fired.push_back("first " + std::to_string(fake.clock.TickCount()));
    // A timer may switch itself off and start another from inside its own handler. Enabled at 500,
    // the first ticks once at 520; the second then counts its 100 from there, giving 620 and 720,
    // while 820 lies past the end of the run.
    first.SetEnabled(false);
    second.SetEnabled(true);
  });
  second.SetOnTimer([&] { fired.push_back("second " + std::to_string(fake.clock.TickCount())); });
  fake.window.AddTimer(first);
  fake.window.AddTimer(second);
  fake.clock.Advance(500);  // a disabled timer is not due, however long it waited
  first.SetEnabled(true);
  fake.window.RunUntil(handler, 800);
  EXPECT_EQ(fired, (std::vector<std::string>{"first 520", "second 620", "second 720"}));
}

TEST(EventLoop, IdleSpinsWhileUnfinishedThenWaitsForTheNextTimer) {
  FakePlatform fake;
  Recorder handler(fake.clock);
  handler.busyIdles = 3;
  Timer timer(50);
  int ticks = 0;
  timer.SetOnTimer([&] { ++ticks; });
  fake.window.AddTimer(timer);
  timer.SetEnabled(true);
  fake.window.RunUntil(handler, 120);
  // Three unfinished passes and the finished one at 0, then one idle pass after each tick.
  EXPECT_EQ(handler.idleTimes, (std::vector<std::int64_t>{0, 0, 0, 0, 50, 100}));
  EXPECT_EQ(ticks, 2);
}

TEST(EventLoop, KeysReachTheWindowInOrderAndCloseEndsTheLoop) {
  FakePlatform fake;
  Recorder handler(fake.clock);
  // Events are scheduled at times on the fake clock, so the loop must advance the clock to each
  // one in turn without any real waiting.
  fake.window.KeyDownAt(10, vk::Letter('A'), true);
  fake.window.KeyUpAt(30, vk::Letter('A'));
  fake.window.KeyDownAt(40, vk::kEscape);
  fake.window.CloseAt(60);
  EXPECT_EQ(fake.window.Run(handler), 0);
  EXPECT_EQ(handler.log, (std::vector<std::string>{"down 65S", "up 65", "down 27", "closing"}));
  // The loop ends at the moment of the close, with no further wait.
  EXPECT_EQ(fake.clock.TickCount(), 60);
  // Escape was pressed at 40 and never released, so it still counts as held after the loop has
  // ended.
  EXPECT_TRUE(fake.input.Held(InputState::kButton3));
}

TEST(EventLoop, BlockingScreenGetsKeysWhenItPumpsAndLeavesTheCloseToTheLoop) {
  FakePlatform fake;
  Recorder handler(fake.clock);
  fake.window.KeyDownAt(15, vk::kEscape);
  fake.window.CloseAt(25);
  std::vector<bool> escapeSeen;
  Timer start(10);
  start.SetOnTimer([&] {  // a wipe: pump, poll, sleep, until the close button is pressed
    // Switched off first so that the screen runs just once.
    start.SetEnabled(false);
    // The screen starts at 10, before Escape is due at 15, so the first poll reads false. After
    // the sleep, the pump at 20 delivers the key and the poll reads true. The pump at 30 finds the
    // close from 25 and returns false, which ends the screen.
    while (fake.window.PumpEvents()) {
      fake.input.Update();
      escapeSeen.push_back(fake.input.Down(InputState::kButton3));
      fake.clock.Sleep(10);
      fake.input.Update();  // without a pump nothing new arrives
      EXPECT_EQ(fake.input.Down(InputState::kButton3), escapeSeen.back());
    }
    handler.log.push_back("wipe ends");
  });
  fake.window.AddTimer(start);
  start.SetEnabled(true);
  fake.window.Run(handler);
  EXPECT_EQ(escapeSeen, (std::vector<bool>{false, true}));
  // "closing" comes after "wipe ends": the pump only reports the close, and the handler is told
  // once control is back in the main loop.
  EXPECT_EQ(handler.log, (std::vector<std::string>{"down 27", "wipe ends", "closing"}));
}

TEST(EventLoop, MusicKeepsLoopingThroughABlockingScreen) {
  FakePlatform fake;
  Recorder handler(fake.clock);
  int notified = 0;
  fake.mp1.SetOnNotify([&] { ++notified; });
  fake.mp1.Open();
  fake.mp1.Play();
  fake.mp1.SetNotify(true);
  Timer credits(10);
  credits.SetOnTimer([&] {
    credits.SetEnabled(false);
    // The track ends while the timer's handler is still running, so the main loop cannot deliver
    // the notification yet; the pump on the next line has to.
    fake.mp1.FinishTrack();
    fake.window.PumpEvents();
    EXPECT_EQ(notified, 1) << "delivered inside the screen";
    fake.window.Quit(0);
  });
  fake.window.AddTimer(credits);
  credits.SetEnabled(true);
  fake.window.Run(handler);
  // Still 1 after the loop has ended, so the notification delivered by the pump was not raised a
  // second time.
  EXPECT_EQ(notified, 1);
}

TEST(EventLoop, MusicNotifyIsRaisedFromTheLoopOnlyWhenAsked) {
  for (bool notify : {true, false}) {
    // A fresh platform for each round keeps the player's state and pending notifications from
    // carrying over.
    FakePlatform fake;
    Recorder handler(fake.clock);
    int notified = 0;
    fake.mp1.SetOnNotify([&] { ++notified; });
    fake.mp1.SetFileName("~m.mid");
    fake.mp1.Open();
    fake.mp1.Play();
    fake.mp1.SetNotify(notify);
    fake.mp1.FinishTrack();
    // Finishing the track must not call back directly; the callback waits for the loop to run.
    EXPECT_EQ(notified, 0) << "never from inside the player";
    fake.window.RunUntil(handler, 10);
    EXPECT_EQ(notified, notify ? 1 : 0);
    // The player ends up stopped in both rounds, whether or not a notification was asked for.
    EXPECT_EQ(fake.mp1.Mode(), MediaMode::kStopped);
  }
}

}  // namespace
}  // namespace quarrion::platform
