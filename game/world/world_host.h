// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/error.h"

namespace quarrion::world {

// Everything the world asks of the game around it: the sound layer, the screens that a level
// outcome opens, and the shell's flags. The game shell implements it for real; tests and quarrlvl
// implement it with a recorder. Effects are named by their sound numbers 1..14.
class WorldHost {
 public:
  virtual ~WorldHost() = default;

  // Sound layer.
  virtual void PlaySound(int effect) = 0;
  virtual void StartLoop(int effect) = 0;      // set the looping mark; start it if sound is on
  virtual void ClearLoopMark(int effect) = 0;  // stops the effect if it was marked
  virtual void StopEffect(int effect) = 0;     // stops it, leaving its mark as it is
  virtual void StopAllSounds() = 0;
  virtual bool IsLooping(int effect) const = 0;
  virtual bool SoundOn() const = 0;

  // Screens and music around play.
  virtual void PlayLevelMusic(int level) = 0;
  virtual void LineWipe() = 0;
  virtual void ShowLevelIntro() = 0;
  virtual void GameOver() = 0;       // the last life is lost: ScreenMode 6, then the GAME OVER path
  virtual void EscapePressed() = 0;  // Escape in play: LastKey 0, ScreenMode 6, GameOver
  virtual void RankScore() = 0;      // the last level is finished
  // A level that the outcome check tried to load could not be read.
  virtual void LevelLoadFailed(const Error& error) = 0;

  // Flags of the shell.
  virtual bool TestRun() const = 0;
  virtual bool DemoMode() const = 0;
};

}  // namespace quarrion::world
