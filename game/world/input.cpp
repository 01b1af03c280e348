// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/sound_numbers.h"
#include "game/world/world.h"

namespace quarrion::world {

KeyStates HeldKeysOfCode(int code) {
  const int direction = DirectionOfCode(code);
  KeyStates keys;
  keys.up = direction == Up;
  keys.down = direction == Down;
  keys.left = direction == Left;
  keys.right = direction == Right;
  keys.grab = GrabOfCode(code) == 1;
  return keys;
}

// Every frame. The direction keys are tested left, right, up, down, each pressed one overwriting
// the last, so down wins over up, up over right and right over left. A direction tapped since the
// last world step, too short to be held at the next one, still is that step's direction: the
// hero moves once for it. In demo mode a valid code of the demo input replaces direction and
// grab; the one-shot keys work as ever.
FrameCommands World::ReadInput(const KeyStates& keys) {
  FrameCommands commands;
  if (keys.tapped != NoDirection) tappedDirection_ = keys.tapped;
  state_.MenuDirection = NoDirection;
  const std::pair<bool, Direction> directionKeys[] = {
      {keys.left, Left}, {keys.right, Right}, {keys.up, Up}, {keys.down, Down}};
  for (const auto& [held, direction] : directionKeys) {
    if (!held) continue;
    state_.MenuDirection = direction;
    commands.clearPaused = true;
  }
  if (state_.MenuDirection == NoDirection) state_.MenuDirection = tappedDirection_;
  state_.Grab = keys.grab ? 1 : 0;
  if (keys.grab) commands.clearPaused = true;

  if (host_.DemoMode()) {
    const int code = demoInput_.CodeAt(state_.StepIndex);
    if (IsInputCode(code)) {
      state_.MenuDirection = DirectionOfCode(code);
      state_.Grab = GrabOfCode(code);
    }
  }

  if (keys.enter) host_.PlaySound(sound::kTimeWarning);
  if (keys.escape) host_.EscapePressed();
  if (keys.tab) Explode(state_.HeroX, state_.HeroY, Blast::IntoHoles);
  commands.togglePaused = keys.pause;
  commands.toggleStatus = keys.info;
  return commands;
}

}  // namespace quarrion::world
