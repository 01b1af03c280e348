// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_file.h"

#include "level_columns.h"
#include "scramble_codec.h"

namespace quarrion {
namespace {

// Zero-filled on the left to width, behind the sign of a negative value so that it reads back;
// never cut, so an out-of-range value would shift the columns.
std::string ZeroFilled(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) {
    const std::size_t signs = value < 0 ? 1 : 0;
    // With width 3, 7 becomes "007" and -7 becomes "-07": the zeros go in after the sign.
    digits.insert(signs, static_cast<std::size_t>(width) - digits.size(), '0');
  }
  return digits;
}

// Both columns are included, hence the + 1: columns 6 to 8 are 3 wide.
int FieldWidth(const ParameterField& field) { return field.lastColumn - field.firstColumn + 1; }

// The values stand in the order of kParameterFields. A new level gives "TIME=020 COST=01
// COSTADD=01 JUVCVOT=01 ", and each number lands on its field's columns only while everything
// before it keeps its width.
std::string ParameterLine(const LevelRecord& level) {
  const int values[] = {level.time, level.cost, level.costBonus, level.required};
  std::string line;
  for (std::size_t i = 0; i < kParameterFields.size(); ++i) {
    const ParameterField& field = kParameterFields[i];
    line += std::string(field.key) + ZeroFilled(values[i], FieldWidth(field)) + " ";
  }
  return line;
}

std::string RowLine(const LevelRecord& level, int y) {
  std::string row(kCaveWidth, ' ');
  for (int x = 0; x < kCaveWidth; ++x) row[static_cast<std::size_t>(x)] = LetterOf(level.at(x, y));
  return row;
}

// Maps an index of kParameterFields to the member it fills. The order must match that table and
// the values in ParameterLine, or numbers would be read back into the wrong members. The pointer
// is valid as long as level is.
int* FieldTarget(LevelRecord& level, std::size_t fieldIndex) {
  int* targets[] = {&level.time, &level.cost, &level.costBonus, &level.required};
  return targets[fieldIndex];
}

// needed counts from the start of the list, not of the block: the second block of a set needs 44
// lines.
Error TooShort(const std::string& source, std::size_t lineCount, int needed) {
  return Error{source + ": " + std::to_string(lineCount) + " lines, a level needs " +
               std::to_string(needed)};
}

Error WrongLineCount(const std::filesystem::path& path, std::size_t lineCount, int expected,
                     const char* what) {
  return Error{path.string() + ": not " + what + " (" + std::to_string(lineCount) +
               " lines, " + std::to_string(expected) + " expected)"};
}

}  // namespace

LineList WriteLevelBlock(const LevelRecord& level) {
  LineList lines;
  lines.reserve(kLevelBlockLines);
  lines.push_back(std::string(kNamePrefix) + level.name);
  lines.push_back(ParameterLine(level));
  for (int y = 0; y < kCaveHeight; ++y) lines.push_back(RowLine(level, y));
  return lines;
}

std::string LevelSetHeader(const LevelRecord& first, const std::string& description,
                           const std::string& author) {
  // Built as the editor always has: pad, insert each text at its column, cut to 100.
  std::string header = std::string(kNamePrefix) + first.name + std::string(kHeaderLength, ' ');
  // The 100 spaces of padding ensure that both insert positions exist. Inserting shifts what
  // follows instead of overwriting it, so the description has to go in first, and one longer than
  // 30 characters would be split by the author at column 70.
  header.insert(kDescriptionFirstColumn - 1, description);
  header.insert(kAuthorFirstColumn - 1, author);
  header.resize(kHeaderLength);
  return header;
}

LineList WriteLevelSet(const LevelSet& set) {
  LineList lines;
  lines.reserve(kLevelSetLines);
  for (const LevelRecord& level : set.levels) {
    LineList block = WriteLevelBlock(level);
    lines.insert(lines.end(), block.begin(), block.end());
  }
  lines[0] = LevelSetHeader(set.levels[0], set.description, set.author);
  return lines;
}

std::optional<Error> ReadLevelBlock(const LineList& lines, int firstLine, LevelRecord& level,
                                    const std::string& source) {
  // Checks the whole block once, so the line lambda below needs no bounds check. The last block of
  // a set starts at 418 and needs 440 lines. A negative start is refused before the cast would
  // turn it into a huge number.
  if (firstLine < 0 || lines.size() < static_cast<std::size_t>(firstLine + kLevelBlockLines)) {
    return TooShort(source, lines.size(), firstLine + kLevelBlockLines);
  }
  const auto line = [&](int offset) -> const std::string& {
    return lines[static_cast<std::size_t>(firstLine + offset)];
  };

  // The "LEVEL " prefix is skipped without being compared, and a line shorter than 7 characters
  // gives an empty name.
  level.name = std::string(ColumnsFrom(line(0), kNameFirstColumn).substr(0, kMaxNameLength));

  for (std::size_t i = 0; i < kParameterFields.size(); ++i) {
    const ParameterField& field = kParameterFields[i];
    // A line that ends before the field gives empty text, which ParseDecimal refuses and the
    // message calls a missing number.
    const std::string_view text = Columns(line(1), field.firstColumn, field.lastColumn);
    const std::optional<int> value = ParseDecimal(text);
    // firstLine + 1 is the zero-based index of the parameter line; FieldErrorMessage adds the one
    // that makes it the number shown.
    if (!value) return Error{FieldErrorMessage(source, firstLine + 1, field, text)};
    *FieldTarget(level, i) = *value;
  }

  for (int y = 0; y < kCaveHeight; ++y) {
    const std::string& row = line(2 + y);
    for (int x = 0; x < kCaveWidth; ++x) {
      const bool present = static_cast<std::size_t>(x) < row.size();
      const std::optional<Element> element =
          present ? ElementFromLetter(row[static_cast<std::size_t>(x)]) : std::nullopt;
      // Each cell is assigned, holes included, so nothing of an earlier level stays in a record
      // that is reused.
      level.at(x, y) = element.value_or(Element::Hole);
    }
  }
  return std::nullopt;
}

std::optional<Error> ReadLevelSet(const LineList& lines, LevelSet& set, const std::string& source) {
  if (lines.size() != static_cast<std::size_t>(kLevelSetLines)) {
    return Error{source + ": not a level set (" + std::to_string(lines.size()) +
                 " lines, 440 expected)"};
  }
  // Level n + 1 starts at index n * 22. The first error ends the read, leaving the levels before
  // it filled and the two texts untouched.
  for (int n = 0; n < kLevelsPerSet; ++n) {
    if (auto error = ReadLevelBlock(lines, n * kLevelBlockLines, set.levels[n], source)) {
      return error;
    }
  }
  set.description = std::string(Columns(lines[0], kDescriptionFirstColumn, kAuthorFirstColumn - 1));
  // Columns 70 to 99 are 30 characters, the longest author; column 100 is not read. Padding spaces
  // are not trimmed from either text.
  set.author = std::string(Columns(lines[0], kAuthorFirstColumn, kHeaderLength - 1));
  return std::nullopt;
}

// 22 lines are a single level, 440 a set and 441 or more a set with demos; other counts, such as
// 23 or 439, are Other.
LevelFileKind KindOfLevelFile(const LineList& plainLines) {
  const std::size_t count = plainLines.size();
  if (count == static_cast<std::size_t>(kLevelBlockLines)) return LevelFileKind::SingleLevel;
  if (count == static_cast<std::size_t>(kLevelSetLines)) return LevelFileKind::LevelSet;
  if (count > static_cast<std::size_t>(kLevelSetLines)) return LevelFileKind::LevelSetWithDemos;
  return LevelFileKind::Other;
}

Expected<LevelSet> LoadLevelSetFile(const std::filesystem::path& path) {
  Expected<LineList> lines = LoadDecoded(path);
  if (!lines) return lines.error();
  LevelSet set;  // the reader refuses anything but 440 lines
  // The set is local, so after an error the caller gets only the message, not the levels read so
  // far.
  if (auto error = ReadLevelSet(*lines, set, path.string())) return *error;
  return set;
}

Expected<LevelRecord> LoadSingleLevelFile(const std::filesystem::path& path) {
  Expected<LineList> lines = LoadDecoded(path);
  if (!lines) return lines.error();
  // ReadLevelBlock accepts longer lists, so without this test a whole set would load as its first
  // level.
  if (lines->size() != static_cast<std::size_t>(kLevelBlockLines)) {
    return WrongLineCount(path, lines->size(), kLevelBlockLines, "a single level");
  }
  LevelRecord level;
  if (auto error = ReadLevelBlock(*lines, 0, level, path.string())) return *error;
  return level;
}

std::optional<Error> SaveLevelSetFile(const std::filesystem::path& path, const LevelSet& set) {
  return SaveEncoded(path, WriteLevelSet(set));
}

std::optional<Error> SaveSingleLevelFile(const std::filesystem::path& path, const LevelRecord& level) {
  return SaveEncoded(path, WriteLevelBlock(level));
}

}  // namespace quarrion
