// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/world/world_host.h"

namespace quarrion::world {

// A WorldHost without a game around it, for tests and quarrlvl: it writes every sound call as a
// token ("6", "+5", "-10", "~5", "stopall") and every screen call as a line of events, and keeps
// the looping marks the way the sound layer does: set by a loop start or by the time-bonus tick,
// cleared only by ClearLoopMark.
class RecordingHost : public WorldHost {
 public:
  // Tokens are kept only when asked for, so a long run without a dump keeps no text.
  void SetRecording(bool on) { recording_ = on; }
  void SetTestRun(bool on) { testRun_ = on; }
  void SetDemoMode(bool on) { demoMode_ = on; }
  void SetSoundOn(bool on) { soundOn_ = on; }

  // The sound tokens since the last TakeSounds, separated by single spaces; "-" when none.
  std::string TakeSounds();
  const std::vector<std::string>& events() const { return events_; }

  void PlaySound(int effect) override;
  void StartLoop(int effect) override;
  void ClearLoopMark(int effect) override;
  void StopEffect(int effect) override;
  void StopAllSounds() override;
  bool IsLooping(int effect) const override;
  bool SoundOn() const override { return soundOn_; }

  void PlayLevelMusic(int level) override;
  void LineWipe() override { events_.emplace_back("LineWipe"); }
  void ShowLevelIntro() override { events_.emplace_back("ShowLevelIntro"); }
  void GameOver() override { events_.emplace_back("GameOver"); }
  void EscapePressed() override { events_.emplace_back("EscapePressed"); }
  void RankScore() override { events_.emplace_back("RankScore"); }
  void LevelLoadFailed(const Error& error) override;

  bool TestRun() const override { return testRun_; }
  bool DemoMode() const override { return demoMode_; }

 private:
  void Token(char prefix, int effect);

  std::string sounds_;
  std::vector<std::string> events_;
  std::array<bool, 15> looping_{};
  bool recording_ = true;
  bool testRun_ = false;
  bool demoMode_ = false;
  bool soundOn_ = true;
};

}  // namespace quarrion::world
