// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/sound_control.h"

#include <array>

#include "game/world/sound_numbers.h"

namespace quarrion::shell {
namespace {

// Turns effect and level numbers into calls on the wave list and the media player. The settings
// are held by reference, so a change to Sound or Midi counts from the next call on. Only the calls
// that start an effect, a loop, a level's track or the menu track look at them; stopping, pausing,
// resuming and OnNotify do not. The loop marks live in the wave list, not here.
constexpr int kLastStoppedByStopAll = 13;
constexpr int kDigVolume = -800;  // hundredths of a dB
constexpr const char* kMenuTrack = "~m.mid";

int Item(int effect) { return effect - 1; }

}  // namespace

const char* LevelTrack(int level) {
  static constexpr std::array<const char*, 5> kTracks{"~1.mid", "~0.mid", "~2.mid", "~0.mid",
                                                      "~4.mid"};
  if (level < 1 || level > 20) return nullptr;
  // Level 7 gives (7 - 1) % 5 = 1, so "~0.mid"; the range check above keeps level 0 from giving a
  // negative index.
  return kTracks[static_cast<std::size_t>((level - 1) % 5)];
}

SoundControl::SoundControl(platform::WaveList& waves, platform::MediaPlayer& player,
                           const Settings& settings, std::filesystem::path musicFolder)
    : waves_(waves), player_(player), settings_(settings), musicFolder_(std::move(musicFolder)) {}

void SoundControl::SetStartVolumes() { waves_.SetVolume(Item(world::sound::kDigSand), kDigVolume); }

// An effect never overlaps itself; the time-bonus tick starts its loop once and is then left to
// run until the sounds are stopped.
void SoundControl::PlaySound(int effect) {
  if (settings_.Sound == 0 || effect < 1 || effect > platform::kWaveCount) return;
  const int item = Item(effect);
  if (effect == world::sound::kTimeBonusTick) {
    // The mark means the loop has been started, so a further tick must not start it again.
    if (waves_.Looped(item)) return;
    waves_.SetLooped(item, true);
    waves_.Play(item);
    return;
  }
  waves_.Stop(item);
  waves_.Play(item);
}

void SoundControl::StopAllSounds() {
  for (int effect = 1; effect <= kLastStoppedByStopAll; ++effect) waves_.Stop(Item(effect));
}

// Started even when the mark is already set: the hum's mark stays from its first start on.
void SoundControl::StartLoop(int effect) {
  // Marked with sound off too, so IsLooping answers the same either way.
  waves_.SetLooped(Item(effect), true);
  if (settings_.Sound == 1) waves_.Play(Item(effect));
}

void SoundControl::ClearLoopMark(int effect) { waves_.SetLooped(Item(effect), false); }

void SoundControl::StopEffect(int effect) { waves_.Stop(Item(effect)); }

bool SoundControl::IsLooping(int effect) const { return waves_.Looped(Item(effect)); }

void SoundControl::OpenAndPlay(const char* track, bool play) {
  player_.SetFileName((musicFolder_ / track).string());
  player_.Open();
  if (play) player_.Play();
}

void SoundControl::PlayLevelMusic(int level) {
  const char* track = LevelTrack(level);
  if (settings_.Midi == 0 || !track) return;
  player_.SetNotify(false);
  OpenAndPlay(track, true);
  player_.SetNotify(true);
}

void SoundControl::OnNotify() {
  if (player_.Mode() == platform::MediaMode::kStopped) player_.Play();
}

void SoundControl::StopMusic() {
  // Notify goes off first: OnNotify plays again whenever it finds the player stopped.
  player_.SetNotify(false);
  player_.Stop();
}

void SoundControl::PauseMusic() {
  player_.SetNotify(false);
  player_.Pause();
}

void SoundControl::ResumeMusic() {
  player_.SetNotify(true);
  player_.Play();
}

void SoundControl::OpenMenuMusic() {
  // Opened with music off too, so that ResumeMusic has a track to play.
  OpenAndPlay(kMenuTrack, settings_.Midi == 1);
  player_.SetNotify(true);
}

}  // namespace quarrion::shell
