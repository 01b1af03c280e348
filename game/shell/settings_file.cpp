// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/settings_file.h"

#include <array>

#include "common/level_columns.h"
#include "common/scramble_codec.h"

namespace quarrion::shell {
namespace {

// Line 2, 3 and 4: "1" at the position switches the setting on, any other character off. A line
// that is missing or empty gives ifAbsent; a line too short for the position reads as off.
struct FlagLine {
  std::size_t line;  // 0-based
  std::size_t position;  // 1-based
  std::uint8_t Settings::*field;
  std::uint8_t ifAbsent;
};

constexpr std::array<FlagLine, 3> kFlagLines{{
    {1, 12, &Settings::FullScreen, 0},
    {2, 7, &Settings::Sound, 1},
    {3, 6, &Settings::Midi, 1},
}};

// Line 6 and 7: a decimal digit at the position, taken as it is; written back only when the
// running value is one a player can choose, else the character stays as it was read.
struct DigitLine {
  std::size_t line;
  std::size_t position;
  std::uint8_t Settings::*field;
  std::uint8_t ifAbsent;
  std::uint8_t highestWritten;
  bool neededForWriteBack;  // the writer falls back to the default lines without it
};

constexpr std::array<DigitLine, 2> kDigitLines{{
    {5, 7, &Settings::speed, 2, 3, true},
    {6, 7, &Settings::Scale, 1, 4, false},
}};

constexpr std::size_t kSetNameLine = 4;
constexpr std::size_t kSetNamePosition = 8;
constexpr std::string_view kSetNameKey = "Levels:";

const std::string* LineAt(const LineList& lines, std::size_t index) {
  if (index >= lines.size() || lines[index].empty()) return nullptr;
  return &lines[index];
}

std::optional<char> CharAt(const std::string& line, std::size_t position) {
  if (position > line.size()) return std::nullopt;
  return line[position - 1];
}

// A line shorter than the position is padded with spaces up to it.
void PutChar(std::string& line, std::size_t position, char c) {
  if (line.size() < position) line.resize(position, ' ');
  line[position - 1] = c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<LineList> LoadSettingsLines(const std::filesystem::path& path) {
  Expected<LineList> lines = LoadDecoded(path);
  if (!lines) return std::nullopt;
  return std::move(*lines);
}

LineList DefaultSettingsLines() {
  return {"Quarrion settings", "FullScreen:1", "Sound:1", "Midi:1", "Levels:Beginer", "speed:3"};
}

Settings ReadSettings(const std::optional<LineList>& decoded) {
  Settings settings;
  if (!decoded) return settings;
  const LineList& lines = *decoded;
  for (const FlagLine& flag : kFlagLines) {
    const std::string* line = LineAt(lines, flag.line);
    settings.*flag.field = line ? (CharAt(*line, flag.position) == '1' ? 1 : 0) : flag.ifAbsent;
  }
  for (const DigitLine& digit : kDigitLines) {
    const std::string* line = LineAt(lines, digit.line);
    const std::optional<char> c = line ? CharAt(*line, digit.position) : std::nullopt;
    settings.*digit.field =
        c && IsDigit(*c) ? static_cast<std::uint8_t>(*c - '0') : digit.ifAbsent;
  }
  const std::string* setLine = LineAt(lines, kSetNameLine);
  settings.Levels = setLine ? std::string(ColumnsFrom(*setLine, kSetNamePosition)) : "";
  return settings;
}

LineList SettingsToSave(const std::optional<LineList>& decoded, const Settings& settings,
                        const std::string& currentSetName) {
  if (!decoded) return DefaultSettingsLines();
  LineList lines = *decoded;
  for (const FlagLine& flag : kFlagLines) {
    if (!LineAt(lines, flag.line)) return DefaultSettingsLines();
  }
  for (const DigitLine& digit : kDigitLines) {
    if (digit.neededForWriteBack && !LineAt(lines, digit.line)) return DefaultSettingsLines();
  }

  lines[kSetNameLine] = std::string(kSetNameKey) + currentSetName;
  for (const FlagLine& flag : kFlagLines) {
    PutChar(lines[flag.line], flag.position, settings.*flag.field == 1 ? '1' : '0');
  }
  for (const DigitLine& digit : kDigitLines) {
    const std::uint8_t value = settings.*digit.field;
    if (!LineAt(lines, digit.line) || value < 1 || value > digit.highestWritten) continue;
    PutChar(lines[digit.line], digit.position, static_cast<char>('0' + value));
  }
  return lines;
}

}  // namespace quarrion::shell
