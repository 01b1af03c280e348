// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens_rig.h"

namespace quarrion::shell::test {

// Builds the rig around the fake platform and carries keys, time and host calls between the tests
// and the screens. The timers are registered with the fake window, and the title's is started.
// RunFor and Tap advance the loop, while host methods append to one call list that TakeCalls
// empties.
ScreensRig::ScreensRig() {
  for (platform::Timer& t : screens.timers().all()) fake.window.AddTimer(t);
  screens.state().FullScreenApplied = -1;
  screens.timers().screen(kTitleTimer).Enter();
}

void ScreensRig::RunFor(std::int64_t ms) { fake.window.RunUntil(*this, Now() + ms); }

void ScreensRig::Tap(int key, std::int64_t holdMs, std::int64_t settleMs, bool shift) {
  // The end is counted from the press, so holdMs lies within settleMs and is not added to it.
  const std::int64_t start = Now();
  fake.window.TapKey(key, holdMs, shift);
  fake.window.RunUntil(*this, start + settleMs);
}

std::string ScreensRig::TakeCalls() {
  std::string joined;
  for (const std::string& call : calls_) joined += (joined.empty() ? "" : ", ") + call;
  calls_.clear();
  return joined;
}

std::vector<std::string> ScreensRig::TakeTexts() {
  std::vector<std::string> texts;
  for (const std::string& line : fake.dxDraw.canvas.log) {
    if (line.rfind("text ", 0) == 0) texts.push_back(line.substr(5));
  }
  // Clears the whole log, so shapes recorded there are lost along with the texts.
  fake.dxDraw.canvas.log.clear();
  return texts;
}

void ScreensRig::PlaySound(int effect) {
  if (sound == 1) Call("sound " + std::to_string(effect));
}

bool ScreensRig::LoadLevel(int level) {
  Call("load " + std::to_string(level));
  return loadSucceeds;
}

bool ScreensRig::LoadTestLevel() {
  Call("loadtest");
  return loadSucceeds;
}

void ScreensRig::CloseMainWindow() {
  Call("close");
  fake.window.Close();
}

}  // namespace quarrion::shell::test
