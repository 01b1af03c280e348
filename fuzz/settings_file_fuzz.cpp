// SPDX-License-Identifier: GPL-3.0-or-later
// "setload.qrn" as any decoded lines. The settings read from it, written back into the same lines
// and read again, are the same settings; so are settings the player changed in the setup menu,
// unless the file lacked a line the writer needs and it wrote the default file instead.
//
// Input layout: one byte of changed settings, one byte of set-name length N and N name bytes, then
// the file's plain lines, split at LF.
#include "fuzz_input.h"
#include "game/shell/settings_file.h"

namespace {

using quarrion::LineList;
using quarrion::fuzz::Require;
using quarrion::shell::Settings;

// Bits 0..2 the three switches, bits 3..4 speed 1..3, bits 5..6 the window scale 1..4.
Settings Changed(std::uint8_t b, std::string_view name) {
  Settings settings;
  settings.FullScreen = b & 1;
  settings.Sound = (b >> 1) & 1;
  settings.Midi = (b >> 2) & 1;
  settings.speed = static_cast<std::uint8_t>(1 + ((b >> 3) & 3) % 3);
  settings.Scale = static_cast<std::uint8_t>(1 + ((b >> 5) & 3));
  // A set name is a file name the set list found: printable characters.
  for (const char c : name) settings.Levels += static_cast<char>(0x20 + static_cast<std::uint8_t>(c) % 0x5F);
  return settings;
}

bool HasLine(const LineList& lines, std::size_t index) {
  return index < lines.size() && !lines[index].empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarrion::fuzz::ByteReader in(data, size);
  const std::uint8_t change = in.Byte();
  const std::string_view name = in.Take(in.Byte());
  const std::optional<LineList> file = quarrion::fuzz::PlainLines(in.Rest());
  const LineList defaults = quarrion::shell::DefaultSettingsLines();

  const Settings read = quarrion::shell::ReadSettings(file);
  const LineList kept = quarrion::shell::SettingsToSave(file, read, read.Levels);
  if (kept != defaults) Require(quarrion::shell::ReadSettings(kept) == read, "settings survive a run");

  Settings changed = Changed(change, name);
  const LineList saved = quarrion::shell::SettingsToSave(file, changed, changed.Levels);
  if (saved == defaults) return 0;
  Settings again = quarrion::shell::ReadSettings(saved);
  // The scale line is optional; without it the scale is not written.
  if (!HasLine(saved, 6)) again.Scale = changed.Scale;
  Require(again == changed, "changed settings are saved");
  return 0;
}
