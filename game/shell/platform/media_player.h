// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace quarrion::platform {

enum class MediaMode { kNotReady, kStopped, kPlaying, kPaused };

// The media player (mp1) for the MIDI tracks. When a track comes to its end while the notify
// flag is set, the notify handler runs from the window's event loop, never from the audio thread;
// the mode is then kStopped.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;

  virtual void SetFileName(const std::string& path) = 0;
  virtual const std::string& FileName() const = 0;
  // Opens the file named; false (mode kNotReady) when it cannot be read.
  virtual bool Open() = 0;
  // Plays from the current position: resumes a paused track, starts a stopped one from where it
  // stood, and one that stands at its end from its beginning.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual MediaMode Mode() const = 0;

  virtual void SetNotify(bool notify) = 0;
  virtual bool Notify() const = 0;
  virtual void SetOnNotify(std::function<void()> handler) = 0;
};

}  // namespace quarrion::platform
