// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/platform/midi_length.h"

#include <algorithm>
#include <map>

namespace quarrion::platform {
namespace {

// Walks a Standard MIDI File once, chunk by chunk, and turns its last tick into milliseconds. The
// reader is a cursor over the bytes whose reading and skipping calls do not check bounds, so
// callers ask `Has` first. `ReadTrack` puts the tempo changes of all the tracks into one map keyed
// by absolute tick and raises one shared last tick. `MidiLengthMs` then adds up the stretches
// between those changes.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // Subtracting from the size cannot overflow as `at_ + n` could; it relies on `at_` never passing
  // the end.
  bool Has(std::size_t n) const { return bytes_.size() - at_ >= n; }
  std::size_t at() const { return at_; }
  std::uint32_t Fixed(int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | bytes_[at_++];
    return v;
  }
  std::uint8_t Byte() { return bytes_[at_++]; }
  // Seven bits a byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. Data
  // that ends early or a fourth byte that still asks for more gives false.
  bool Variable(std::uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      if (!Has(1)) return false;
      const std::uint8_t b = Byte();
      v = (v << 7) | (b & 0x7Fu);
      if ((b & 0x80u) == 0) return true;
    }
    return false;
  }
  void Skip(std::size_t n) { at_ += n; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Reads one track chunk's events: its tempo changes into `tempos` and its last tick.
bool ReadTrack(Reader& r, std::size_t end, std::map<std::uint64_t, std::uint32_t>& tempos, std::uint64_t& lastTick) {
  std::uint64_t tick = 0;
  std::uint8_t status = 0;
  while (r.at() < end) {
    std::uint32_t delta = 0;
    if (!r.Variable(delta) || !r.Has(1)) return false;
    tick += delta;
    std::uint8_t first = r.Byte();
    if (first == 0xFF) {  // meta event
      if (!r.Has(1)) return false;
      const std::uint8_t type = r.Byte();
      std::uint32_t length = 0;
      if (!r.Variable(length) || !r.Has(length)) return false;
      // When several tempo events fall on one tick, the one read last wins, even across tracks.
      if (type == 0x51 && length == 3) tempos[tick] = r.Fixed(3);
      else r.Skip(length);
      if (type == 0x2F) {  // end of track: it counts, nothing after it does
        lastTick = std::max(lastTick, tick);
        break;
      }
    } else if (first == 0xF0 || first == 0xF7) {  // system exclusive
      std::uint32_t length = 0;
      if (!r.Variable(length) || !r.Has(length)) return false;
      r.Skip(length);
    } else {
      std::size_t dataBytes = 0;
      if (first & 0x80u) {
        status = first;
      } else {
        if (status == 0) return false;  // running status with nothing running
        dataBytes = 1;  // `first` was the first data byte
      }
      const std::uint8_t kind = status & 0xF0u;
      // Program change and channel pressure carry one data byte, the others two. Under running
      // status one is already read, so a 0x90 event skips one more and a 0xC0 event none.
      const std::size_t size = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
      if (size < dataBytes || !r.Has(size - dataBytes)) return false;
      r.Skip(size - dataBytes);
    }
    lastTick = std::max(lastTick, tick);
  }
  // The checks above are against the whole file, so this catches an event that ran over into the
  // next chunk.
  return r.at() <= end;
}

}  // namespace

std::optional<double> MidiLengthMs(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  if (!r.Has(14) || r.Fixed(4) != 0x4D546864u || r.Fixed(4) != 6) return std::nullopt;  // "MThd"
  r.Fixed(2);
  const std::uint32_t tracks = r.Fixed(2);
  const std::uint32_t division = r.Fixed(2);
  if (division == 0) return std::nullopt;
  std::map<std::uint64_t, std::uint32_t> tempos;  // tick -> microseconds a quarter
  std::uint64_t lastTick = 0;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    if (!r.Has(8) || r.Fixed(4) != 0x4D54726Bu) return std::nullopt;  // "MTrk"
    const std::uint32_t length = r.Fixed(4);
    if (!r.Has(length)) return std::nullopt;
    const std::size_t end = r.at() + length;
    if (!ReadTrack(r, end, tempos, lastTick)) return std::nullopt;
    // Moves past whatever follows the end-of-track event, to the next chunk. The difference cannot
    // wrap, because `ReadTrack` succeeded only with the reader at or before `end`.
    r.Skip(end - r.at());
  }
  if (division & 0x8000u) {  // SMPTE time: frames a second times ticks a frame
    // The high byte is the negated frame rate: 0xE728 gives 25 frames of 40 ticks, so 1000 ticks
    // last one second.
    const int fps = -static_cast<std::int8_t>(division >> 8);
    const int perFrame = static_cast<int>(division & 0xFFu);
    if (fps <= 0 || perFrame == 0) return std::nullopt;
    return 1000.0 * static_cast<double>(lastTick) / (fps * perFrame);
  }
  double ms = 0;
  std::uint64_t tick = 0;
  std::uint32_t tempo = 500000;  // 120 a minute until the file says otherwise
  for (auto [at, next] : tempos) {
    if (at >= lastTick) break;
    // At 480 ticks a quarter and the default tempo, 480 ticks add 500 ms. A change at tick 0 adds
    // nothing and just replaces the default.
    ms += static_cast<double>(at - tick) * tempo / division / 1000.0;
    tick = at;
    tempo = next;
  }
  ms += static_cast<double>(lastTick - tick) * tempo / division / 1000.0;
  return ms;
}

}  // namespace quarrion::platform
