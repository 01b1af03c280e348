// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/shell/platform/media_player.h"
#include "game/shell/platform/wave_list.h"

namespace quarrion::platform {

// A sound list that keeps the items' state and logs every call that changes it, one line each:
// "play 3", "stop 3", "loop 4 1", "volume 0 -800".
class FakeWaveList : public WaveList {
 public:
  int Count() const override { return kWaveCount; }
  void Play(int item) override;
  void Stop(int item) override;
  bool Playing(int item) const override;
  bool Looped(int item) const override;
  void SetLooped(int item, bool looped) override;
  int Volume(int item) const override;
  void SetVolume(int item, int hundredthsDb) override;

  // An unlooped item that has played to its end.
  void Finish(int item);

  std::vector<std::string> log;

 private:
  struct Item {
    bool playing = false, looped = false;
    int volume = 0;
  };
  std::array<Item, kWaveCount> items_{};
};

// A media player that logs its calls ("file X", "open", "play", "stop", "pause", "notify 1") and
// ends a track when the test says so; the notify is then delivered by the fake window's loop.
class FakeMediaPlayer : public MediaPlayer {
 public:
  void SetFileName(const std::string& path) override;
  const std::string& FileName() const override { return fileName_; }
  bool Open() override;
  void Play() override;
  void Stop() override;
  void Pause() override;
  MediaMode Mode() const override { return mode_; }
  void SetNotify(bool notify) override;
  bool Notify() const override { return notify_; }
  void SetOnNotify(std::function<void()> handler) override { onNotify_ = std::move(handler); }

  // The playing track reached its end: the mode becomes kStopped and, if notify is set, the
  // notify handler is due at the next loop pass.
  void FinishTrack();
  // Runs a due notify handler; the fake window calls it once per pass.
  void DeliverNotify();

  bool openSucceeds = true;
  std::vector<std::string> log;

 private:
  std::string fileName_;
  MediaMode mode_ = MediaMode::kNotReady;
  bool notify_ = false;
  bool notifyDue_ = false;
  std::function<void()> onNotify_;
};

}  // namespace quarrion::platform
