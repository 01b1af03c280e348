// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/recording_host.h"

#include <charconv>

#include "game/world/sound_numbers.h"

namespace quarrion::world {
namespace {

// Writes sound calls as text tokens, logs events and keeps a looping mark per effect number.
// Tokens gather until TakeSounds empties them; the marks change even with recording off. Numbers
// outside 1 to 14 can be written as tokens but have no mark, and the number itself is the index.
bool IsEffect(int effect) { return effect >= 1 && effect <= 14; }

}  // namespace

std::string RecordingHost::TakeSounds() {
  std::string taken = sounds_.empty() ? std::string("-") : sounds_;
  sounds_.clear();
  return taken;
}

void RecordingHost::Token(char prefix, int effect) {
  if (!recording_) return;
  if (!sounds_.empty()) sounds_ += ' ';
  if (prefix != 0) sounds_ += prefix;
  // Room for any 32-bit int with its sign, so the conversion cannot run out of space.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, effect).ptr;
  sounds_.append(digits, end);
}

void RecordingHost::PlaySound(int effect) {
  Token(0, effect);
  // Needs sound to be on, whereas StartLoop sets its mark either way.
  if (soundOn_ && effect == sound::kTimeBonusTick)
    looping_[static_cast<std::size_t>(effect)] = true;
}

void RecordingHost::StartLoop(int effect) {
  Token('+', effect);
  if (IsEffect(effect)) looping_[static_cast<std::size_t>(effect)] = true;
}

void RecordingHost::ClearLoopMark(int effect) {
  Token('-', effect);
  if (IsEffect(effect)) looping_[static_cast<std::size_t>(effect)] = false;
}

void RecordingHost::StopEffect(int effect) { Token('~', effect); }

void RecordingHost::StopAllSounds() {
  if (!recording_) return;
  if (!sounds_.empty()) sounds_ += ' ';
  sounds_ += "stopall";
}

bool RecordingHost::IsLooping(int effect) const {
  return IsEffect(effect) && looping_[static_cast<std::size_t>(effect)];
}

void RecordingHost::PlayLevelMusic(int level) {
  events_.push_back("PlayLevelMusic " + std::to_string(level));
}

void RecordingHost::LevelLoadFailed(const Error& error) {
  events_.push_back("LevelLoadFailed " + error.message);
}

}  // namespace quarrion::world
