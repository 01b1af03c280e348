// SPDX-License-Identifier: GPL-3.0-or-later
#include "set_source.h"

#include <optional>

#include "common/decimal_number.h"
#include "common/level_check.h"
#include "common/storable_text.h"
#include "game/world/move_script.h"

namespace quarrion::quarrset {
namespace {

// Turns the lines of a set source into a SetSource, and puts new demo lines back into such a
// source. Parser walks the lines with one cursor, next_, and hands each "key: value" pair to
// Field, which fills in the level opened last; Cave moves the same cursor on past its rows. A
// level is checked as a whole only when the next level line or the end of the source closes it.
// The line numbers noted on the way are what ReplaceDemo works from, so it needs the same lines
// that were parsed.
constexpr int kWrapColumn = 100;
constexpr std::string_view kDemoKey = "demo: ";

struct Range {
  int low;
  int high;
};

// The result is a view into the caller's text; text of nothing but spaces and tabs gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Cave rows start with '#' too, which is why Cave fetches its rows itself and never asks this
// function about them.
bool IsBlankOrComment(std::string_view line) {
  const std::string_view text = Trimmed(line);
  return text.empty() || text[0] == '#';
}

// Walks the source line by line and builds the set, stopping at the first fault.
class Parser {
 public:
  Parser(const LineList& lines, const std::string& source, bool wholeSet)
      : lines_(lines), source_(source), wholeSet_(wholeSet) {}

  Expected<SetSource> Run() {
    while (next_ < static_cast<int>(lines_.size())) {
      // The cursor moves on before the line is handled, so that Cave starts reading at the line
      // after "cave:".
      const int number = next_++;
      const std::string& line = lines_[static_cast<std::size_t>(number)];
      if (IsBlankOrComment(line)) continue;
      // The first colon splits the line, so a value may hold further colons.
      const auto colon = line.find(':');
      if (colon == std::string::npos) return Fault(number, "expected 'key: value'");
      const std::string_view key = Trimmed(std::string_view(line).substr(0, colon));
      const std::string_view value = Trimmed(std::string_view(line).substr(colon + 1));
      if (auto error = Field(number, key, value)) return *error;
    }
    // No level line follows the last level, so it is closed here.
    if (auto error = FinishLevel()) return *error;
    if (set_.levels.size() > static_cast<std::size_t>(kLevelsPerSet) ||
        (wholeSet_ && set_.levels.size() != static_cast<std::size_t>(kLevelsPerSet))) {
      return Error{source_ + ": " + std::to_string(set_.levels.size()) + " levels, a set needs " +
                   std::to_string(kLevelsPerSet)};
    }
    return set_;
  }

 private:
  // Header keys are taken only before the first level and the others only after it. A repeated key
  // overwrites the earlier value, except "demo", which adds to it.
  std::optional<Error> Field(int number, std::string_view key, std::string_view value) {
    if (key.starts_with("level")) return StartLevel(number, key, value);
    if (key == "description" || key == "author") {
      if (!set_.levels.empty()) return Fault(number, std::string(key) + " belongs before level 1");
      if (value.size() > static_cast<std::size_t>(kMaxSetTextLength) || !IsStorableText(value))
        return Fault(number, std::string(key) + " must be at most 30 printable characters");
      (key == "description" ? set_.description : set_.author) = std::string(value);
      return std::nullopt;
    }
    if (set_.levels.empty()) return Fault(number, "'" + std::string(key) + "' before any level");
    LevelSource& level = set_.levels.back();
    // Keyed lines move lastLine on while blank and comment lines do not, so a first demo lands
    // directly below the level's own lines.
    level.lastLine = number;
    if (key == "teaches") {
      level.teaches = std::string(value);
      return std::nullopt;
    }
    // The four ranges start above 0, which leaves 0 free to mean "not given" in FinishLevel.
    if (key == "time") return Number(number, value, {20, 250}, level.record.time, key);
    if (key == "cost") return Number(number, value, {1, 25}, level.record.cost, key);
    if (key == "bonus") return Number(number, value, {1, 30}, level.record.costBonus, key);
    if (key == "required") return Number(number, value, {1, 99}, level.record.required, key);
    if (key == "cave") return Cave(number, level);
    if (key == "plan") {
      level.plan = std::string(value);
      return std::nullopt;
    }
    if (key == "demo") {
      // Without the space, "R2" and "D" from two demo lines would run together as "R2D".
      if (!level.demo.empty()) level.demo += ' ';
      level.demo += value;
      level.demoLines.push_back(number);
      return std::nullopt;
    }
    return Fault(number, "unknown key '" + std::string(key) + "'");
  }

  std::optional<Error> StartLevel(int number, std::string_view key, std::string_view name) {
    // This must come before the new level is added: FinishLevel looks at the last level in the
    // list and at caveRead_, which still belong to the previous one.
    if (auto error = FinishLevel()) return error;
    // Skips the five letters of "level": "level 12" leaves " 12", trimmed to "12".
    const std::optional<int> n = ParseDecimal(Trimmed(key.substr(5)));
    const int expected = static_cast<int>(set_.levels.size()) + 1;
    if (!n || *n != expected) return Fault(number, "expected 'level " + std::to_string(expected) + ":'");
    if (name.size() > static_cast<std::size_t>(kMaxNameLength) || !IsStorableText(name))
      return Fault(number, "a level name is at most 20 printable characters");
    LevelSource level;
    level.record.name = std::string(name);
    level.record.time = 0;  // marks the parameters not given yet
    level.record.cost = level.record.costBonus = level.record.required = 0;
    level.firstLine = level.lastLine = number;
    set_.levels.push_back(std::move(level));
    caveRead_ = false;
    return std::nullopt;
  }

  std::optional<Error> Number(int number, std::string_view value, Range range, int& target,
                              std::string_view key) {
    const std::optional<int> n = ParseDecimal(value);
    if (!n || *n < range.low || *n > range.high) {
      return Fault(number, std::string(key) + " must be a number from " +
                               std::to_string(range.low) + " to " + std::to_string(range.high));
    }
    target = *n;
    return std::nullopt;
  }

  // The 20 lines after "cave:" are the rows, letter for letter as the set file holds them.
  std::optional<Error> Cave(int number, LevelSource& level) {
    for (int y = 0; y < kCaveHeight; ++y) {
      // Rows are taken from the shared cursor, so Run carries on after the last one.
      const int rowNumber = next_++;
      if (rowNumber >= static_cast<int>(lines_.size())) return Fault(number, "the cave needs 20 rows");
      const std::string& row = lines_[static_cast<std::size_t>(rowNumber)];
      // Rows are not trimmed: a trailing space counts as a 41st letter.
      if (row.size() != static_cast<std::size_t>(kCaveWidth))
        return Fault(rowNumber, "a cave row is exactly 40 letters, not " + std::to_string(row.size()));
      for (int x = 0; x < kCaveWidth; ++x) {
        const std::optional<Element> element = ElementFromLetter(row[static_cast<std::size_t>(x)]);
        if (!element) {
          return Fault(rowNumber, "'" + std::string(1, row[static_cast<std::size_t>(x)]) +
                                      "' in column " + std::to_string(x + 1) + " is not a cave letter");
        }
        level.record.at(x, y) = *element;
      }
      level.lastLine = rowNumber;
    }
    caveRead_ = true;
    return std::nullopt;
  }

  // Returns nothing before the first level, so StartLevel can call it for level 1 as well. Missing
  // fields are ruled out first, so CheckLevel only sees a record that has been filled in.
  std::optional<Error> FinishLevel() {
    if (set_.levels.empty()) return std::nullopt;
    const LevelSource& level = set_.levels.back();
    const int at = level.firstLine;
    const LevelRecord& record = level.record;
    if (level.teaches.empty()) return Fault(at, "the level does not say what it teaches");
    if (record.time == 0 || record.cost == 0 || record.costBonus == 0 || record.required == 0)
      return Fault(at, "the level needs time, cost, bonus and required");
    if (!caveRead_) return Fault(at, "the level has no cave");
    if (const std::optional<std::string> problem = CheckLevel(record))
      return Fault(at, "the level fails the editor's check: " + *problem);
    // The joined text is parsed as one, so a fault in a later demo line is still reported at the
    // first.
    const Expected<world::MoveScript> moves = world::MoveScript::Parse(level.demo);
    if (!moves)
      return Fault(level.demoLines.empty() ? at : level.demoLines[0], "demo: " + moves.error().message);
    if (moves->length() > 3000) return Fault(at, "the demo is longer than 3000 steps");
    return std::nullopt;
  }

  // Takes a 0-based line and prints it 1-based: 4 becomes "test.set:5: ...".
  Error Fault(int number, const std::string& reason) const {
    return Error{source_ + ":" + std::to_string(number + 1) + ": " + reason};
  }

  // Both references must outlive the parser; ParseSetSource creates and runs it in a single
  // expression.
  const LineList& lines_;
  const std::string& source_;
  bool wholeSet_;
  int next_ = 0;
  bool caveRead_ = false;
  SetSource set_;
};

// Fills lines greedily and breaks only between words. Empty moves still give one line, the bare
// key.
LineList WrappedDemo(std::string_view moves) {
  LineList wrapped;
  std::string line(kDemoKey);
  std::size_t start = 0;
  while (start < moves.size()) {
    auto end = moves.find(' ', start);
    if (end == std::string_view::npos) end = moves.size();
    const std::string_view word = moves.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    // The first test keeps a word too long for a line from leaving a bare "demo: " line before it.
    // With six characters for the key, 94 remain for moves.
    if (line.size() > kDemoKey.size() && line.size() + 1 + word.size() > kWrapColumn) {
      wrapped.push_back(line);
      line = kDemoKey;
    }
    if (line.size() > kDemoKey.size()) line += ' ';
    line += word;
  }
  wrapped.push_back(line);
  return wrapped;
}

}  // namespace

Expected<SetSource> ParseSetSource(const LineList& lines, const std::string& source,
                                   bool wholeSet) {
  return Parser(lines, source, wholeSet).Run();
}

LineList ReplaceDemo(const LineList& lines, const LevelSource& level, std::string_view moves) {
  LineList result;
  const LineList demo = WrappedDemo(moves);
  const int insertAt = level.demoLines.empty() ? level.lastLine + 1 : level.demoLines.front();
  // Runs one step past the last line, so that a level ending on that line can still get its demo
  // appended.
  for (int i = 0; i <= static_cast<int>(lines.size()); ++i) {
    if (i == insertAt) result.insert(result.end(), demo.begin(), demo.end());
    if (i == static_cast<int>(lines.size())) break;
    bool replaced = false;
    for (const int old : level.demoLines) replaced = replaced || old == i;
    if (!replaced) result.push_back(lines[static_cast<std::size_t>(i)]);
  }
  return result;
}

}  // namespace quarrion::quarrset
