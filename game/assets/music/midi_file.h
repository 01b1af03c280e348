// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion::music {

// One track of a Standard MIDI File, built from events at absolute ticks. Encoding sorts them and
// writes delta times; at one tick note-offs come first (so a note struck again at once is not cut
// by its own end), then names, tempo and channel settings, then note-ons. Every track ends with an
// end-of-track event at the tick its file gives, so a player looping the file keeps the bar.
class MidiTrack {
 public:
  void Name(std::string_view name);
  void Tempo(int tick, double beatsPerMinute);
  void TimeSignature(int tick, int numerator, int denominator);
  void KeySignature(int tick, int sharps, bool minor);
  void Program(int tick, int channel, int program);
  void Controller(int tick, int channel, int controller, int value);
  void Note(int tick, int length, int channel, int pitch, int velocity);

  // The MTrk chunk. Events after endTick, and notes struck at it, are a caller's fault and are
  // dropped.
  std::string Encode(int endTick) const;

 private:
  enum Rank { kNoteOff, kSetting, kNoteOn };
  struct Event {
    int tick;
    Rank rank;
    int sequence;  // keeps the order of events added at the same tick and rank
    std::string bytes;
  };
  void Add(int tick, Rank rank, std::string bytes);
  void Meta(int tick, int type, std::string data);

  std::vector<Event> events_;
};

// A format 1 file: the first track conventionally holds names, tempo and meter only.
std::string EncodeMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks, int endTick);

// The variable-length quantity of delta times and meta lengths: 7 bits a byte, high bit set on
// every byte but the last.
std::string VariableLength(std::uint32_t value);

}  // namespace quarrion::music
