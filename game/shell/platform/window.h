// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/shell/platform/timer.h"

namespace quarrion::platform {

// What the main window object does with the window's events. Every call arrives on the loop's
// thread, between other events, never from inside another handler.
class WindowHandler {
 public:
  virtual ~WindowHandler() = default;
  // A key went down or up: its virtual-key code and whether Shift was held. Pad buttons arrive
  // here too, as the keys they stand for.
  virtual void KeyDown(int key, bool shift) = 0;
  virtual void KeyUp(int key, bool shift) = 0;
  // Called whenever no event and no timer is due. Return true while idle work is unfinished: the
  // loop then handles pending events and calls again at once instead of waiting.
  virtual bool Idle() = 0;
  // The window is closing (its close button, or Close()). Runs once; the loop ends after it.
  virtual void Closing() = 0;
  // Alt+Enter: switch between windowed and full-screen display as the game's own switch does.
  virtual void ToggleFullScreenRequested() = 0;
};

// The main window and its event loop. It dispatches window events, runs due timers once each and
// calls the idle handler otherwise; the media player's notify event is raised from here too.
// A key event reaches the polled input as it is dispatched, just before KeyDown/KeyUp, never
// earlier: a poll never acts on a press whose key event is still to come.
class Window {
 public:
  virtual ~Window() = default;

  virtual void AddTimer(Timer& timer) = 0;
  // Runs the event loop until the window has closed or Quit was called; returns the exit code.
  // After a Quit it may be run again; after the window closed it returns at once.
  virtual int Run(WindowHandler& handler) = 0;
  // Closes the window: Closing() runs now (once), and the loop ends when the current handler
  // returns.
  virtual void Close() = 0;
  // Leaves the loop without Closing(), for a start that cannot go on.
  virtual void Quit(int exitCode) = 0;

  // For blocking screens: take in what the system has and deliver the key events now (to the
  // input, then KeyDown/KeyUp), so the polled input stays fresh, and the music's notify, so a
  // track loops through a long screen; other events stay queued for the loop. Returns false once the user asked to close the window, so the screen can end
  // early and let the loop run the close.
  virtual bool PumpEvents() = 0;
  virtual bool CloseRequested() const = 0;

  virtual void SetCaption(const std::string& caption) = 0;
  virtual bool FullScreen() const = 0;
  // Desktop full screen, the 640x480 picture scaled and letterboxed; windowed at the scale.
  virtual void SetFullScreen(bool on) = 0;
  // Windowed client area 640*scale by 480*scale, 1..4; values outside are clamped.
  virtual void SetScale(int scale) = 0;
  virtual int Scale() const = 0;
  virtual bool Minimised() const = 0;

  // A message box for failures the player must see (start-up errors).
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
};

}  // namespace quarrion::platform
