// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/error.h"
#include "common/level_record.h"
#include "common/line_list.h"
#include "editor/document/dialogs.h"
#include "editor/document/level_document.h"

namespace quarrion::editor {

inline constexpr const char* kRecoveryFileName = "Quarredit.recovery";

// Everything of an open document that a recovery copy brings back: the set as the fields show it
// (the current level's name and numbers included), which level was current, and the document's name
// and path.
struct RecoveredDocument {
  LevelSet set;
  int currentLevel = 1;
  std::string name;
  std::filesystem::path path;
  friend bool operator==(const RecoveredDocument&, const RecoveredDocument&) = default;
};

RecoveredDocument RecoverableStateOf(const LevelDocument& document);

// The recovery file's plain lines, before the scramble: a header line, the name and path as hex
// (a path may hold any bytes), the current level, the description and author, then the twenty level
// blocks with plain name lines.
LineList RecoveryLines(const RecoveredDocument& document);
Expected<RecoveredDocument> ReadRecoveryLines(const LineList& lines, const std::string& source);

// A recovery file is worth offering only when it holds something its document's own file (or a new
// document, for one never saved) does not: a source file that cannot be read any more counts too.
bool DiffersFromItsSource(const RecoveredDocument& recovered);

// The copy of the open document kept in the user's data folder, so that a crash or a kill loses at
// most the last moments of work. It is written atomically, only when the document has changed since
// the last write (or since Start), and once more at close; the editor's own files are never touched.
class RecoveryCopy {
 public:
  RecoveryCopy(LevelDocument& document, std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }

  // At start-up, before anything is written: a recovery file that differs from its source is
  // offered once; Yes makes it the document, No removes it. Returns whether it was restored, or
  // why a recovery file that is there could not be read (it is left as it is).
  Expected<bool> Offer(Dialogs& dialogs);

  // From now on the document as it is counts as written.
  void Start();
  // Writes the document if it differs from what was last written; errors are returned, not shown,
  // since this runs without the user asking.
  std::optional<Error> WriteIfChanged();
  std::optional<Error> Write();

 private:
  std::optional<Error> Write(LineList lines);

  LevelDocument& document_;
  std::filesystem::path file_;
  LineList written_;
};

// The question the start-up asks about a recovery file.
Message RecoveryQuestion(const RecoveredDocument& recovered);

}  // namespace quarrion::editor
