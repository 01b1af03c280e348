// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/error.h"

namespace quarrion::music {

// A piece of music as it is composed: a tempo, a meter, and parts, each a General MIDI instrument
// on its own channel with its notes. The song is a loop: it ends on a bar line, and ToMidi cuts
// every note at that line, so nothing hangs into the restart.
struct Note {
  int tick;
  int length;
  int pitch;
  int velocity;
};

struct Instrument {
  std::string name;
  int channel;  // 0-based; 9 is the drum channel
  int program;  // General MIDI program, 0-based
  int volume;   // controller 7
  int pan;      // controller 10, 64 = centre
  int reverb;   // controller 91
  int chorus;   // controller 93
};

class Part {
 public:
  explicit Part(Instrument instrument) : instrument_(std::move(instrument)) {}
  void Add(const Note& note) { notes_.push_back(note); }
  const Instrument& instrument() const { return instrument_; }
  const std::vector<Note>& notes() const { return notes_; }

 private:
  Instrument instrument_;
  std::vector<Note> notes_;
};

class Song {
 public:
  static constexpr int kTicksPerQuarter = 480;
  static constexpr int kTicksPerSixteenth = kTicksPerQuarter / 4;

  Song(std::string title, double beatsPerMinute, int beatsPerBar, int beatUnit);

  int SixteenthsPerBar() const { return beatsPerBar_ * 16 / beatUnit_; }
  int BarTick(int bar) const { return bar * SixteenthsPerBar() * kTicksPerSixteenth; }
  double beatsPerMinute() const { return beatsPerMinute_; }

  // Parts live as long as the song; the reference stays valid (parts are never removed).
  Part& AddPart(Instrument instrument);
  void SetBars(int bars) { bars_ = bars; }
  int bars() const { return bars_; }
  // The key signature, and a shift of every pitched part: a tune is written in the key that is
  // easiest to read and sounds in the key that suits the track.
  void SetKey(int sharps, bool minor, int transpose = 0);

  // A trim in decibels of every part's volume, so that the tracks sound at one loudness: the
  // volumes are scaled as the synthesizer's volume curve hears them (40 log10 of the value).
  void SetLevel(double decibels) { levelDecibels_ = decibels; }

  // Composing helpers report mistakes in the written music here; the first one is kept.
  void Fail(Error error);
  const std::vector<Error>& errors() const { return errors_; }

  // A format 1 file: a conductor track (title, tempo, meter, key), then one track per part.
  std::string ToMidi() const;

 private:
  std::string title_;
  double beatsPerMinute_;
  int beatsPerBar_;
  int beatUnit_;
  int keySharps_ = 0;
  bool keyMinor_ = false;
  int transpose_ = 0;
  double levelDecibels_ = 0;
  int bars_ = 0;
  std::vector<std::unique_ptr<Part>> parts_;
  std::vector<Error> errors_;
};

}  // namespace quarrion::music
