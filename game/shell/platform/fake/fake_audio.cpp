// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/fake/fake_audio.h"

#include <cstddef>

namespace quarrion::platform {
namespace {
// Stands in for sound and music playback in tests, making no sound but keeping state and a log of
// calls for a test to compare. In the wave list an item number out of range is ignored and leaves
// no log line. The media player logs its calls even when the mode makes them do nothing. Track
// ends are driven by the test: FinishTrack marks a notify as due, and DeliverNotify runs the
// handler later.
bool Valid(int item) { return item >= 0 && item < kWaveCount; }
}  // namespace

void FakeWaveList::Play(int item) {
  if (!Valid(item)) return;
  items_[static_cast<std::size_t>(item)].playing = true;
  log.push_back("play " + std::to_string(item));
}

void FakeWaveList::Stop(int item) {
  if (!Valid(item)) return;
  items_[static_cast<std::size_t>(item)].playing = false;
  log.push_back("stop " + std::to_string(item));
}

bool FakeWaveList::Playing(int item) const { return Valid(item) && items_[static_cast<std::size_t>(item)].playing; }
bool FakeWaveList::Looped(int item) const { return Valid(item) && items_[static_cast<std::size_t>(item)].looped; }

void FakeWaveList::SetLooped(int item, bool looped) {
  // Setting the value it already has neither stops the item nor logs; a real change stops the
  // item.
  if (!Valid(item) || items_[static_cast<std::size_t>(item)].looped == looped) return;
  items_[static_cast<std::size_t>(item)].playing = false;
  items_[static_cast<std::size_t>(item)].looped = looped;
  log.push_back("loop " + std::to_string(item) + (looped ? " 1" : " 0"));
}

int FakeWaveList::Volume(int item) const { return Valid(item) ? items_[static_cast<std::size_t>(item)].volume : 0; }

void FakeWaveList::SetVolume(int item, int hundredthsDb) {
  if (!Valid(item)) return;
  items_[static_cast<std::size_t>(item)].volume = hundredthsDb;
  log.push_back("volume " + std::to_string(item) + " " + std::to_string(hundredthsDb));
}

void FakeWaveList::Finish(int item) {
  // A looped item has no end, so it goes on playing. Nothing is logged, as this is not a call from
  // the game.
  if (Valid(item) && !items_[static_cast<std::size_t>(item)].looped) items_[static_cast<std::size_t>(item)].playing = false;
}

void FakeMediaPlayer::SetFileName(const std::string& path) {
  fileName_ = path;
  log.push_back("file " + path);
}

bool FakeMediaPlayer::Open() {
  log.push_back("open");
  // Opening also ends any playing or paused state; after a failure, Play and Stop leave the mode
  // at kNotReady.
  mode_ = openSucceeds ? MediaMode::kStopped : MediaMode::kNotReady;
  return openSucceeds;
}

void FakeMediaPlayer::Play() {
  log.push_back("play");
  if (mode_ != MediaMode::kNotReady) mode_ = MediaMode::kPlaying;
}

void FakeMediaPlayer::Stop() {
  log.push_back("stop");
  if (mode_ != MediaMode::kNotReady) mode_ = MediaMode::kStopped;
}

void FakeMediaPlayer::Pause() {
  log.push_back("pause");
  // Pausing a stopped track leaves it stopped.
  if (mode_ == MediaMode::kPlaying) mode_ = MediaMode::kPaused;
}

void FakeMediaPlayer::SetNotify(bool notify) {
  notify_ = notify;
  log.push_back(std::string("notify ") + (notify ? "1" : "0"));
}

void FakeMediaPlayer::FinishTrack() {
  if (mode_ != MediaMode::kPlaying) return;
  mode_ = MediaMode::kStopped;
  // The flag is read when the track ends, so turning notify off afterwards does not cancel a
  // notify already due.
  if (notify_) notifyDue_ = true;
}

void FakeMediaPlayer::DeliverNotify() {
  if (!notifyDue_) return;
  // Cleared before the call, so a handler that starts and finishes another track can make a new
  // notify due without losing it.
  notifyDue_ = false;
  if (onNotify_) onNotify_();
}

}  // namespace quarrion::platform
