// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/tests/midi_reader.h"

#include <cstdint>

namespace quarrion::music::test {

namespace {

// Reads a MIDI file back into events at absolute ticks and gives up at the first thing out of
// place. ParseMidiFile checks the header and cuts out each track body by its stated length, and
// ParseTrack decodes that body. Both move forward through a Cursor, whose Byte, Peek and BigEndian
// do not check bounds, so callers must ask Has first.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ >= bytes_.size(); }
  bool Has(std::size_t n) const { return at_ + n <= bytes_.size(); }
  int Byte() { return static_cast<unsigned char>(bytes_[at_++]); }
  int Peek() const { return static_cast<unsigned char>(bytes_[at_]); }
  std::uint32_t BigEndian(int n) {
    std::uint32_t value = 0;
    for (int i = 0; i < n; ++i) value = (value << 8) | static_cast<std::uint32_t>(Byte());
    return value;
  }
  bool VariableLength(std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      if (!Has(1)) return false;
      int b = Byte();
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  std::string_view Take(std::size_t n) {
    std::string_view out = bytes_.substr(at_, n);
    at_ += n;
    return out;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
// messages two.
int DataBytes(int status) {
  int kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

Expected<std::vector<MidiEvent>> ParseTrack(std::string_view body) {
  Cursor in(body);
  std::vector<MidiEvent> events;
  int tick = 0;
  // Status of the latest channel event, used again when an event begins with a data byte. Zero
  // means none has come yet.
  int running = 0;
  while (!in.AtEnd()) {
    std::uint32_t delta;
    if (!in.VariableLength(delta) || !in.Has(1)) return Error{"midi: truncated event"};
    // The delta is added before the event is examined, so the time before a skipped sysex event
    // still counts for the next one.
    tick += static_cast<int>(delta);
    MidiEvent event{tick, 0, 0, 0, {}};
    if (in.Peek() == 0xFF) {
      in.Byte();
      if (!in.Has(1)) return Error{"midi: truncated meta"};
      event.status = 0xFF;
      event.data1 = in.Byte();
      std::uint32_t length;
      if (!in.VariableLength(length) || !in.Has(length)) return Error{"midi: truncated meta"};
      event.meta = std::string(in.Take(length));
      events.push_back(event);
      if (event.data1 == 0x2F) {
        // End of track must be the last event in the chunk; leaving the loop without meeting it is
        // an error too.
        if (!in.AtEnd()) return Error{"midi: events after end of track"};
        return events;
      }
      continue;
    }
    if (in.Peek() == 0xF0 || in.Peek() == 0xF7) {
      in.Byte();
      std::uint32_t length;
      if (!in.VariableLength(length) || !in.Has(length)) return Error{"midi: truncated sysex"};
      in.Take(length);
      continue;
    }
    if (in.Peek() & 0x80) {
      running = in.Byte();
    } else if (running == 0) {
      return Error{"midi: data byte without status"};
    }
    event.status = running;
    if (!in.Has(DataBytes(running))) return Error{"midi: truncated channel event"};
    event.data1 = in.Byte();
    if (DataBytes(running) == 2) event.data2 = in.Byte();
    // One test covers both bytes, since data2 stays 0 for events that have a single data byte.
    if ((event.data1 | event.data2) & 0x80) return Error{"midi: data byte with high bit"};
    events.push_back(event);
  }
  return Error{"midi: track without end-of-track"};
}

}  // namespace

Expected<MidiFileData> ParseMidiFile(std::string_view bytes) {
  Cursor in(bytes);
  // The 14 bytes are the id, a 4-byte length and three 2-byte fields. The checks also advance the
  // cursor, so their order is the order of the bytes.
  if (!in.Has(14) || in.Take(4) != "MThd" || in.BigEndian(4) != 6) return Error{"midi: no MThd"};
  MidiFileData file;
  file.format = static_cast<int>(in.BigEndian(2));
  const int count = static_cast<int>(in.BigEndian(2));
  file.division = static_cast<int>(in.BigEndian(2));
  for (int i = 0; i < count; ++i) {
    if (!in.Has(8) || in.Take(4) != "MTrk") return Error{"midi: missing MTrk"};
    std::uint32_t length = in.BigEndian(4);
    if (!in.Has(length)) return Error{"midi: truncated MTrk"};
    // The parser is handed this chunk's bytes alone, so a malformed event cannot read on into the
    // next track.
    auto track = ParseTrack(in.Take(length));
    if (!track) return track.error();
    file.tracks.push_back(std::move(*track));
  }
  if (!in.AtEnd()) return Error{"midi: bytes after the last track"};
  return file;
}

}  // namespace quarrion::music::test
