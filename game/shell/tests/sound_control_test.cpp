// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/shell/platform/fake/fake_audio.h"
#include "game/shell/sound_control.h"

namespace quarrion::shell {
namespace {

// The log is emptied as it is read, so a later call shows only what happened since. An empty log
// gives "", which is what the rows expecting silence compare with.
std::string Joined(std::vector<std::string>& log) {
  std::string text;
  for (const std::string& line : log) text += (text.empty() ? "" : ", ") + line;
  log.clear();
  return text;
}

// The sound control comes last because members are built in declaration order and it is handed the
// three before it. It sees later changes to the settings, which the tests rely on when they set
// Sound or Midi after construction.
struct SoundFixture {
  platform::FakeWaveList waves;
  platform::FakeMediaPlayer player;
  Settings settings;
  SoundControl sound{waves, player, settings, "/game"};
};

TEST(SoundControl, EffectsRestartLoopsStartOnceAndSoundOffSilencesAll) {
  struct Case {
    const char* what;
    int soundSetting;
    std::function<void(SoundControl&)> calls;
    const char* log;
  };
  // The log counts waves from 0 and the calls count sounds from 1, so PlaySound(7) shows as wave
  // 6. "loop 11 1" sets the loop mark of wave 11 and "loop 11 0" clears it. StartLoop(5) the
  // second time logs no "loop 4 1", as the mark is still set, but plays all the same;
  // PlaySound(12) would stay silent there.
  const Case cases[] = {
      {"an effect never overlaps itself", 1,
       [](SoundControl& s) { s.PlaySound(7); s.PlaySound(7); },
       "stop 6, play 6, stop 6, play 6"},
      {"the time-bonus tick starts its loop once", 1,
       [](SoundControl& s) { s.PlaySound(12); s.PlaySound(12); }, "loop 11 1, play 11"},
      {"after the sounds are stopped the tick stays silent until its mark is cleared", 1,
       [](SoundControl& s) {
         s.PlaySound(12);
         s.StopAllSounds();
         // Adds nothing to the log: stopping the waves left the mark of wave 11 set.
         s.PlaySound(12);
         s.ClearLoopMark(12);
         s.PlaySound(12);
       },
       "loop 11 1, play 11, stop 0, stop 1, stop 2, stop 3, stop 4, stop 5, stop 6, stop 7, "
       "stop 8, stop 9, stop 10, stop 11, stop 12, loop 11 0, loop 11 1, play 11"},
      {"a loop effect starts even when its mark is set already", 1,
       [](SoundControl& s) { s.StartLoop(5); s.StopEffect(5); s.StartLoop(5); },
       "loop 4 1, play 4, stop 4, play 4"},
      {"with sound off nothing plays, but loop marks are kept", 0,
       [](SoundControl& s) { s.PlaySound(1); s.PlaySound(12); s.StartLoop(10); },
       "loop 9 1"},
      {"sound numbers outside 1..14 are ignored", 1,
       [](SoundControl& s) { s.PlaySound(0); s.PlaySound(15); }, ""},
  };
  for (const Case& c : cases) {
    // A new fixture for each row, or loop marks left by one row would silence the next.
    SoundFixture f;
    f.settings.Sound = static_cast<std::uint8_t>(c.soundSetting);
    c.calls(f.sound);
    EXPECT_EQ(Joined(f.waves.log), c.log) << c.what;
  }
}

TEST(SoundControl, TheDigSoundPlaysAtMinusEightDecibels) {
  SoundFixture f;
  f.sound.SetStartVolumes();
  // Volumes are in hundredths of a decibel, so -800 is -8 dB; the neighbouring wave stays at 0.
  EXPECT_EQ(f.waves.Volume(0), -800);
  EXPECT_EQ(f.waves.Volume(1), 0);
}

TEST(SoundControl, LevelMusicByLevelNumber) {
  struct Case {
    int level;
    int midi;
    const char* log;
  };
  const Case cases[] = {
      {1, 1, "notify 0, file /game/~1.mid, open, play, notify 1"},
      {2, 1, "notify 0, file /game/~0.mid, open, play, notify 1"},
      {3, 1, "notify 0, file /game/~2.mid, open, play, notify 1"},
      {9, 1, "notify 0, file /game/~0.mid, open, play, notify 1"},
      {15, 1, "notify 0, file /game/~4.mid, open, play, notify 1"},
      {16, 1, "notify 0, file /game/~1.mid, open, play, notify 1"},
      {0, 1, ""},   // the test run's level
      {21, 1, ""},  // after the last level
      {2, 0, ""},   // music off: the player is left alone
  };
  for (const Case& c : cases) {
    SoundFixture f;
    f.settings.Midi = static_cast<std::uint8_t>(c.midi);
    f.sound.PlayLevelMusic(c.level);
    EXPECT_EQ(Joined(f.player.log), c.log) << c.level << " midi " << c.midi;
  }
}

TEST(SoundControl, MenuMusicLoopsAndPausesAndResumesWhereItWas) {
  SoundFixture f;
  f.sound.OpenMenuMusic();
  EXPECT_EQ(Joined(f.player.log), "file /game/~m.mid, open, play, notify 1");
  f.player.FinishTrack();
  f.sound.OnNotify();  // the end of the track: it starts again
  EXPECT_EQ(f.player.Mode(), platform::MediaMode::kPlaying);
  f.sound.PauseMusic();
  f.sound.OnNotify();  // a paused player is not restarted
  EXPECT_EQ(f.player.Mode(), platform::MediaMode::kPaused);
  f.sound.ResumeMusic();
  // The first "play" is the restart after the track's end. The notice during the pause logged
  // nothing, and resuming opens no file, so the place in the track is kept.
  EXPECT_EQ(Joined(f.player.log), "play, notify 0, pause, notify 1, play");

  f.settings.Midi = 0;
  f.sound.StopMusic();
  f.sound.OpenMenuMusic();
  // With music off the menu track is still opened, but no "play" follows; the first two entries
  // come from StopMusic.
  EXPECT_EQ(Joined(f.player.log), "notify 0, stop, file /game/~m.mid, open, notify 1");
}

}  // namespace
}  // namespace quarrion::shell
