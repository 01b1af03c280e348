// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace quarrion::platform {
class Clock;
class DXDraw;
class ImageList;
class Input;
}  // namespace quarrion::platform

namespace quarrion::world {
class World;
}

namespace quarrion::shell {

// What the menus and the screens around play need from the game's main window: its settings, the
// level-set list, sound and music, the world, and the platform objects. The main window implements
// it; the screens' tests implement it over the fake platform.
//
// Settings are bytes as the settings file holds them (FullScreen, Sound, Midi 0 or 1; speed 1..3
// from the setup menu, any digit from the file).
class ScreenHost {
 public:
  virtual ~ScreenHost() = default;

  // Platform objects, alive as long as the host.
  virtual platform::DXDraw& dxDraw() = 0;
  virtual platform::ImageList& imageG() = 0;
  virtual platform::Input& input() = 0;  // the polled keyboard state
  virtual platform::Clock& clock() = 0;
  // Takes in pending window events without running timers or idle work, so that the keyboard
  // state stays fresh while a blocking screen holds the loop (Window::PumpEvents). False once the
  // player asked to close the window, or CloseMainWindow ran: a blocking screen then ends early.
  virtual bool PumpEvents() = 0;

  // Settings.
  virtual int FullScreen() const = 0;
  virtual void SetFullScreen(int value) = 0;
  virtual int Sound() const = 0;
  virtual void SetSound(int value) = 0;
  virtual int Midi() const = 0;
  virtual void SetMidi(int value) = 0;
  virtual int Speed() const = 0;
  virtual void SetSpeed(int value) = 0;
  // Toggles between windowed and full-screen display; leaves the FullScreen setting alone.
  virtual void SwitchFullScreen() = 0;
  // Makes the image list's palette the surface's palette again.
  virtual void ApplyPalette() = 0;

  // The level-set list: the current set's name and the two 30-character header texts.
  virtual std::string CurrentSetName() const = 0;
  virtual std::string SetDescription() const = 0;
  virtual std::string SetAuthor() const = 0;
  // The LEVELS item: the next set, with sound 4, or only sound 13 when there is one set.
  virtual void SwitchToNextSet() = 0;

  // Sound effects, by sound number 1..14.
  virtual void PlaySound(int effect) = 0;
  virtual void StopAllSounds() = 0;
  virtual void ClearLoopMark(int effect) = 0;

  // Music (the media player).
  virtual void StopMusic() = 0;          // not notify, stop
  virtual void PauseMusic() = 0;         // not notify, pause
  virtual void ResumeMusic() = 0;        // notify, play the open track from where it stands
  virtual void OpenMenuMusic() = 0;      // open "~m.mid", play it if Midi is 1, notify
  virtual void PlayLevelMusic(int level) = 0;

  // The game: the world whose counters the screens read and set, and the play screen around it.
  virtual world::World& world() = 0;
  // LoadLevel / LoadTestLevel of the world; a level that cannot be read is reported by the host.
  // Returns whether it was loaded.
  virtual bool LoadLevel(int level) = 0;
  virtual bool LoadTestLevel() = 0;
  virtual void ClearPaused() = 0;
  // Puts the status lines off screen (y -30 and 490) so that they slide back in.
  virtual void HideStatusLines() = 0;
  // Closes the main window; its close handling saves settings, keys and scores.
  virtual void CloseMainWindow() = 0;
  // A title frame is on the screen. The first time, the main window finishes what start-up left
  // until then (the sound device and the effects). False when that failed and the game is
  // ending: no key may act.
  virtual bool TitleShown() = 0;
};

}  // namespace quarrion::shell
