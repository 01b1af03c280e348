// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "game/shell/platform/media_player.h"
#include "game/shell/platform/wave_list.h"
#include "game/shell/settings_file.h"

namespace quarrion::shell {

// The sound effects of the sound list and the music of the media player, obeying the Sound and
// Midi settings. Effects are named by their sound numbers 1..14 (item number + 1). A looping
// item's mark also tells that its loop has been started.
class SoundControl {
 public:
  // musicFolder: where the music files were written at start-up.
  SoundControl(platform::WaveList& waves, platform::MediaPlayer& player, const Settings& settings,
               std::filesystem::path musicFolder);

  // Start-up: item 0 (the dig sound) plays at -8 dB.
  void SetStartVolumes();

  void PlaySound(int effect);
  // Sounds 1..13; the explosion into holes (14) is left to finish.
  void StopAllSounds();
  void StartLoop(int effect);
  void ClearLoopMark(int effect);
  void StopEffect(int effect);
  bool IsLooping(int effect) const;

  // The track of a level 1..20; nothing for other numbers or with music off.
  void PlayLevelMusic(int level);
  // The player's notify event: a track that has ended starts again.
  void OnNotify();
  // Not notify, stop: a game starts, or the title is left for good.
  void StopMusic();
  // Not notify, pause; and notify, play the open track from where it stands: the setup menu's
  // MUSIC item.
  void PauseMusic();
  void ResumeMusic();
  // Opens the menu track, plays it when music is on, and notifies: at start-up and back at the
  // title.
  void OpenMenuMusic();

 private:
  void OpenAndPlay(const char* track, bool play);

  platform::WaveList& waves_;
  platform::MediaPlayer& player_;
  const Settings& settings_;
  std::filesystem::path musicFolder_;
};

// The file of a level's track: "~1.mid", "~0.mid", "~2.mid", "~0.mid", "~4.mid" for levels 1..5,
// and so on every five levels; nothing outside 1..20.
const char* LevelTrack(int level);

}  // namespace quarrion::shell
