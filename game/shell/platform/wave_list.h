// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarrion::platform {

inline constexpr int kWaveCount = 14;

// The sound list (WaveList): the 14 effects, items 0..13. An item plays on its own voice, so
// playing it again restarts it rather than adding a copy; different items mix freely.
class WaveList {
 public:
  virtual ~WaveList() = default;

  virtual int Count() const = 0;
  // Starts the item from its beginning; a looped item repeats until stopped.
  virtual void Play(int item) = 0;
  virtual void Stop(int item) = 0;
  virtual bool Playing(int item) const = 0;

  // The looping mark. Changing it stops the item first; setting the mark it already has does
  // nothing.
  virtual bool Looped(int item) const = 0;
  virtual void SetLooped(int item, bool looped) = 0;

  // Volume in hundredths of a decibel, 0 full, -800 about 40%.
  virtual int Volume(int item) const = 0;
  virtual void SetVolume(int item, int hundredthsDb) = 0;
};

}  // namespace quarrion::platform
