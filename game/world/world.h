// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/error.h"
#include "common/line_list.h"
#include "game/world/cave.h"
#include "game/world/cell_kinds.h"
#include "game/world/key_record.h"
#include "game/world/random_source.h"
#include "game/world/world_host.h"
#include "game/world/world_state.h"

namespace quarrion::world {

// What the level outcome check decided at the end of a world step.
enum class Outcome { None, Died, Timeout, Finished };

// The keyboard state of one frame as the shell reads it. The one-shot keys (enter .. info) are
// set only in the frame in which they were pressed; the shell removes them afterwards.
struct KeyStates {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool grab = false;  // Space
  bool enter = false;
  bool escape = false;
  bool tab = false;    // self-destruct
  bool pause = false;  // P
  bool info = false;   // I, the status lines
  // The direction key that went down since the previous frame's read, held or already let go
  // (the last of left, right, up, down when several did).
  std::int32_t tapped = NoDirection;
};

// The held keys that give an input code: its direction key and Space, nothing else. Replayed
// input enters the frames this way.
KeyStates HeldKeysOfCode(int code);

// What ReadInput asks of the frame routine's own flags.
struct FrameCommands {
  bool clearPaused = false;  // a direction key or Space is held
  bool togglePaused = false;
  bool toggleStatus = false;
};

// The game world: the cave, the level counters, the key recording, the demo input and the random
// generator, with the rules as member functions named as the game names them. Everything else
// (sound, screens, the shell's flags) is reached through the WorldHost.
//
// A frame of play calls ReadInput, then WorldUpdate on every eighth frame, then ExitTimeBonus,
// then ExtraLifeCheck.
class World {
 public:
  World(WorldHost& host, std::unique_ptr<CaveRandom> random);

  // The level text the loaders read: a level set (440 lines and optional demo lines) or the 22
  // lines of a single level. source names it in load errors.
  void SetLevelLines(LineList lines, std::string source);
  const LineList& levelLines() const { return lines_; }

  // Instantiates level `level` (always the current LevelNumber) of the set, or the test level
  // during a test run, or ranks the score after the last level. A block that is missing, a row
  // shorter than 40 letters or a parameter that is not decimal leaves the world unchanged and is
  // reported.
  std::optional<Error> LoadLevel(int level);
  std::optional<Error> LoadTestLevel();

  // When set, the outcome check stops after deciding a death, a time-out or a finished level: it
  // takes the life but loads nothing, and WorldUpdate skips the rest of its step. quarrlvl plays
  // one attempt this way; the game leaves it off.
  void SetStopAtOutcome(bool stop) { stopAtOutcome_ = stop; }

  // Frame parts.
  FrameCommands ReadInput(const KeyStates& keys);
  Outcome WorldUpdate();
  void ExitTimeBonus();
  void ExtraLifeCheck();

  // Rules that other parts of the game call directly.
  void HeroStep();
  void CollectDiamond();
  Outcome WorldStep();
  void Explode(int x, int y, Blast type);
  void SetSlide(int x, int y, int direction);
  // The next of the four rotation or sparkle frames after `frame`.
  void NextRotation(int x, int y, int frame) {
    cave_.at(x, y).frame = frame + 1 == 4 ? 0 : frame + 1;
  }
  void AwardExtraLife();
  Outcome LevelOutcome();

  Cave& cave() { return cave_; }
  const Cave& cave() const { return cave_; }
  WorldState& state() { return state_; }
  const WorldState& state() const { return state_; }
  const KeyRecord& keyRecord() const { return keyRecord_; }
  DemoInput& demoInput() { return demoInput_; }
  LineList KeyFileLines() const { return keyRecord_.KeyFileLines(); }

 private:
  // Level loading.
  std::optional<Error> CheckLevelBlock(int firstLine, int level) const;
  void FillCave(int firstLine);
  void PlaceLetter(int x, int y, char letter);
  void ReadParameters(int firstLine);

  // First pass rules, by kind.
  void FirstPass();
  void StoneRule(int x, int y);
  void DiamondRule(int x, int y);
  int RollSide(int x, int y) const;
  void FallingRule(int x, int y);
  void SandRule(int x, int y);
  void ExitRule(int x, int y);
  void HeroAnimation(int x, int y);
  void BlastRule(int x, int y, std::int32_t endKind);
  void CreatureRule(int x, int y);
  void LavaRule(int x, int y);
  bool LavaHasRoom(int x, int y) const;
  void GrowLava(int x, int y);
  void ReleaseRule(int x, int y);
  void ActivateMagicWall(int x, int y);

  // Second pass and after.
  void SecondPass();
  void MagicWallCountdown(int x, int y);
  void LavaEndCheck();
  void TurnLavaInto(std::int32_t kind);

  // Hero and outcome helpers.
  void MoveHero(int toX, int toY);
  void PushStone(int stoneX, int stoneY, int dx);
  void LoseLife();
  void ReloadLevel();
  void TimeCountdown();

  WorldHost& host_;
  std::unique_ptr<CaveRandom> random_;
  Cave cave_;
  WorldState state_;
  KeyRecord keyRecord_;
  DemoInput demoInput_;
  LineList lines_;
  std::string source_;
  bool lavaHadRoom_ = false;  // set by any lava cell with room during the current step
  // A direction tapped since the last world step: the next step's direction when no direction
  // key is held at that step.
  std::int32_t tappedDirection_ = NoDirection;
  bool stopAtOutcome_ = false;
};

}  // namespace quarrion::world
