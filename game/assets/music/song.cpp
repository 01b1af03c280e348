// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assets/music/song.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/assets/music/midi_file.h"

namespace quarrion::music {

namespace {

constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kReverb = 91;
constexpr int kChorus = 93;
constexpr int kResetControllers = 121;
constexpr int kDrumChannel = 9;

// Notes of one part as they will sound: cut at the loop's end, and a note cut short where the
// same pitch is struck again, so a channel never holds two copies of one key.
std::vector<Note> Playable(std::vector<Note> notes, int endTick) {
  std::sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
    return std::tie(a.pitch, a.tick) < std::tie(b.pitch, b.tick);
  });
  std::vector<Note> kept;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Note note = notes[i];
    if (note.tick >= endTick || note.length <= 0) continue;
    note.length = std::min(note.length, endTick - note.tick);
    if (i + 1 < notes.size() && notes[i + 1].pitch == note.pitch) {
      note.length = std::min(note.length, notes[i + 1].tick - note.tick);
    }
    if (note.length > 0) kept.push_back(note);
  }
  return kept;
}

int TrimmedVolume(int volume, double decibels) {
  return std::clamp(static_cast<int>(std::lround(volume * std::pow(10.0, decibels / 40.0))), 0, 127);
}

MidiTrack PartTrack(const Part& part, int endTick, int transpose, double levelDecibels) {
  const Instrument& in = part.instrument();
  MidiTrack track;
  track.Name(in.name);
  // Every setting is sent at the start, so a replay from the top sounds like the first play.
  track.Controller(0, in.channel, kResetControllers, 0);
  track.Program(0, in.channel, in.program);
  track.Controller(0, in.channel, kVolume, TrimmedVolume(in.volume, levelDecibels));
  track.Controller(0, in.channel, kPan, in.pan);
  track.Controller(0, in.channel, kReverb, in.reverb);
  track.Controller(0, in.channel, kChorus, in.chorus);
  const int shift = in.channel == kDrumChannel ? 0 : transpose;
  for (const Note& note : Playable(part.notes(), endTick)) {
    track.Note(note.tick, note.length, in.channel, note.pitch + shift, note.velocity);
  }
  return track;
}

}  // namespace

Song::Song(std::string title, double beatsPerMinute, int beatsPerBar, int beatUnit)
    : title_(std::move(title)),
      beatsPerMinute_(beatsPerMinute),
      beatsPerBar_(beatsPerBar),
      beatUnit_(beatUnit) {}

Part& Song::AddPart(Instrument instrument) {
  parts_.push_back(std::make_unique<Part>(std::move(instrument)));
  return *parts_.back();
}

void Song::SetKey(int sharps, bool minor, int transpose) {
  keySharps_ = sharps;
  keyMinor_ = minor;
  transpose_ = transpose;
}

void Song::Fail(Error error) {
  if (errors_.empty()) errors_.push_back(std::move(error));
}

std::string Song::ToMidi() const {
  const int endTick = BarTick(bars_);
  std::vector<MidiTrack> tracks(1);
  MidiTrack& conductor = tracks.front();
  conductor.Name(title_);
  // A compound meter counts its beat in dotted quarters; the tempo is always per quarter note.
  conductor.Tempo(0, beatsPerMinute_);
  conductor.TimeSignature(0, beatsPerBar_, beatUnit_);
  conductor.KeySignature(0, keySharps_, keyMinor_);
  for (const auto& part : parts_) tracks.push_back(PartTrack(*part, endTick, transpose_, levelDecibels_));
  return EncodeMidiFile(kTicksPerQuarter, tracks, endTick);
}

}  // namespace quarrion::music
