// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/midi_file.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quarrion::music {

namespace {

// Turns events held at absolute ticks into the bytes of a Standard MIDI File. Each MidiTrack
// setter builds the raw bytes of its message and stores them through Add with a rank. Encode later
// filters, sorts and delta-codes what was stored, and EncodeMidiFile puts the header chunk in
// front of the encoded tracks. Callers may therefore add events in whatever tick order suits them.
char Byte(int value) { return static_cast<char>(value & 0xFF); }

std::string BigEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out.push_back(Byte(static_cast<int>(value >> (8 * i))));
  return out;
}

std::string Chunk(std::string_view id, const std::string& body) {
  return std::string(id) + BigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

}  // namespace

std::string VariableLength(std::uint32_t value) {
  // Built from the last byte forward: the low 7 bits go in unflagged, then each higher group goes
  // in front with 0x80 set. 0x80 gives 00, then 81 before it. Zero still yields one byte.
  std::string out(1, Byte(value & 0x7F));
  while (value >>= 7) out.insert(out.begin(), Byte(0x80 | (value & 0x7F)));
  return out;
}

void MidiTrack::Add(int tick, Rank rank, std::string bytes) {
  // The count of events already held serves as the sequence, so it is unique within the track.
  events_.push_back({tick, rank, static_cast<int>(events_.size()), std::move(bytes)});
}

void MidiTrack::Meta(int tick, int type, std::string data) {
  std::string bytes{Byte(0xFF), Byte(type)};
  bytes += VariableLength(static_cast<std::uint32_t>(data.size()));
  bytes += data;
  Add(tick, kSetting, std::move(bytes));
}

void MidiTrack::Name(std::string_view name) { Meta(0, 0x03, std::string(name)); }

void MidiTrack::Tempo(int tick, double beatsPerMinute) {
  // 120 beats a minute give 500000, stored as 07 A1 20.
  auto microseconds = static_cast<std::uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
  Meta(tick, 0x51, BigEndian(microseconds, 3));
}

void MidiTrack::TimeSignature(int tick, int numerator, int denominator) {
  // The event stores the denominator as a power of two: 8 is written as 3.
  int power = 0;
  while ((1 << power) < denominator) ++power;
  // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter.
  Meta(tick, 0x58, {Byte(numerator), Byte(power), Byte(24), Byte(8)});
}

void MidiTrack::KeySignature(int tick, int sharps, bool minor) {
  Meta(tick, 0x59, {Byte(sharps), Byte(minor ? 1 : 0)});
}

void MidiTrack::Program(int tick, int channel, int program) {
  Add(tick, kSetting, {Byte(0xC0 | channel), Byte(program)});
}

void MidiTrack::Controller(int tick, int channel, int controller, int value) {
  Add(tick, kSetting, {Byte(0xB0 | channel), Byte(controller), Byte(value)});
}

void MidiTrack::Note(int tick, int length, int channel, int pitch, int velocity) {
  // The lower bound is 1 because a note-on with velocity 0 means note-off in MIDI.
  Add(tick, kNoteOn, {Byte(0x90 | channel), Byte(pitch), Byte(std::clamp(velocity, 1, 127))});
  Add(tick + length, kNoteOff, {Byte(0x80 | channel), Byte(pitch), Byte(64)});
}

std::string MidiTrack::Encode(int endTick) const {
  std::vector<const Event*> order;
  for (const Event& e : events_) {
    // Note-offs at endTick itself stay, so a note reaching the loop line is still closed.
    bool late = e.tick > endTick || (e.rank == kNoteOn && e.tick == endTick);
    if (!late) order.push_back(&e);
  }
  // std::sort is not stable, hence the sequence as the last key.
  std::sort(order.begin(), order.end(), [](const Event* a, const Event* b) {
    return std::tie(a->tick, a->rank, a->sequence) < std::tie(b->tick, b->rank, b->sequence);
  });
  std::string body;
  int at = 0;
  for (const Event* e : order) {
    body += VariableLength(static_cast<std::uint32_t>(e->tick - at));
    body += e->bytes;
    at = e->tick;
  }
  // The filter above keeps `at` from passing endTick, so this last delta cannot be negative.
  body += VariableLength(static_cast<std::uint32_t>(endTick - at));
  body += {Byte(0xFF), Byte(0x2F), Byte(0x00)};
  return Chunk("MTrk", body);
}

std::string EncodeMidiFile(int ticksPerQuarter, const std::vector<MidiTrack>& tracks, int endTick) {
  std::string header = BigEndian(1, 2) + BigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                       BigEndian(static_cast<std::uint32_t>(ticksPerQuarter), 2);
  std::string out = Chunk("MThd", header);
  for (const MidiTrack& track : tracks) out += track.Encode(endTick);
  return out;
}

}  // namespace quarrion::music
