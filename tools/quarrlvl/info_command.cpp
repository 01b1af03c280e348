// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>

#include "command.h"
#include "common/level_check.h"
#include "common/level_columns.h"
#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "common/storable_text.h"

namespace quarrion::quarrlvl {
namespace {

// Decodes one stored file and classifies it by its lines as a single level, a level set or
// neither, the last being refused. Every level block is read before anything is printed, so a
// block that cannot be read gives an error on stderr and no partial listing. The listing then
// names the file, adds the header fields for a set, and ends with one line per level of figures,
// cell counts and the check's verdict.
int Count(const LevelRecord& level, std::initializer_list<Element> elements) {
  int count = 0;
  for (const Element cell : level.cells) {
    for (const Element wanted : elements) count += cell == wanted;
  }
  return count;
}

// Text fields are shown quoted, with anything unprintable as '?', so a line stays one line.
std::string Quoted(std::string_view text) {
  std::string shown = "\"";
  // A quote inside the text also becomes '?', so the closing quote stays unambiguous: a"b is shown
  // as "a?b".
  for (const char c : text) shown += (IsStorableCharacter(c) && c != '"') ? c : '?';
  return shown + "\"";
}

void PrintLevel(std::ostream& out, int number, const LevelRecord& level) {
  // A problem is only reported in the line; the command still returns kExitOk.
  const std::optional<std::string> problem = CheckLevel(level);
  out << "level " << number << ": name " << Quoted(level.name) << " time " << level.time
      << " cost " << level.cost << " costadd " << level.costBonus << " required "
      << level.required << " diamonds " << Count(level, {Element::Diamond}) << " creatures "
      << Count(level, {Element::HeapOfDiamond, Element::HeapOfHole}) << " lava "
      << Count(level, {Element::Lava}) << " magicwalls " << Count(level, {Element::MagicWall})
      << " exits " << Count(level, {Element::Exit}) << " check "
      << (problem ? Quoted(*problem) : "ok") << "\n";
}

}  // namespace

// Describes a single-level or level-set file: its kind, then one line per level.
int RunInfo(const Arguments& args, Streams io) {
  if (args.size() != 1) return Fail(io, "usage: quarrlvl info FILE");
  const std::string& file = args[0];
  Expected<LineList> lines = LoadDecoded(file);
  if (!lines) return Fail(io, lines.error().message);

  const LevelFileKind kind = KindOfLevelFile(*lines);
  if (kind == LevelFileKind::Other) {
    return Fail(io, file + ": not a level file (" + std::to_string(lines->size()) +
                        " lines; 22 for a single level, 440 or more for a level set)");
  }
  const int levelCount = kind == LevelFileKind::SingleLevel ? 1 : kLevelsPerSet;
  std::vector<LevelRecord> levels(static_cast<std::size_t>(levelCount));
  for (int n = 0; n < levelCount; ++n) {
    // Blocks follow each other without gaps, so the third level (n = 2) starts at index 44.
    if (auto error = ReadLevelBlock(*lines, n * kLevelBlockLines, levels[n], file)) {
      return Fail(io, error->message);
    }
  }

  if (kind == LevelFileKind::SingleLevel) {
    io.out << file << ": single level, 22 lines\n";
  } else {
    // Lines past the level blocks count as demos, capped at one per level: 445 lines give 5, 470
    // give 20. The subtraction is unsigned and relies on a set having at least kLevelSetLines
    // lines.
    const std::size_t demos = std::min<std::size_t>(lines->size() - kLevelSetLines, kLevelsPerSet);
    const std::string& header = (*lines)[0];
    io.out << file << ": level set, " << lines->size() << " lines, " << demos << " demo lines\n";
    io.out << "description: " << Quoted(Columns(header, kDescriptionFirstColumn, kAuthorFirstColumn - 1))
           << "\n";
    io.out << "author: " << Quoted(Columns(header, kAuthorFirstColumn, kHeaderLength - 1)) << "\n";
  }
  for (int n = 0; n < levelCount; ++n) PrintLevel(io.out, n + 1, levels[n]);
  return kExitOk;
}

}  // namespace quarrion::quarrlvl
