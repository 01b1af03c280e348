// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/recovery_copy.h"

#include <charconv>

#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "editor/document/level_fields.h"

namespace quarrion::editor {
namespace {

// Turns the open document into a list of lines and back, and keeps those lines on disk for a later
// start to offer. Writing goes from RecoverableStateOf through RecoveryLines to SaveEncoded.
// Reading goes from LoadDecoded through ReadRecoveryLines and DiffersFromItsSource to the question
// and then Restore. The lines last saved, or taken by Start, stay in written_ for WriteIfChanged
// to compare with. Offer has to come before the first write, which would replace the file it
// reads.
constexpr std::string_view kHeader = "QUARREDIT RECOVERY 1";
constexpr std::string_view kNameKey = "NAME=";
constexpr std::string_view kPathKey = "PATH=";
constexpr std::string_view kLevelKey = "LEVEL=";
constexpr std::string_view kDescriptionKey = "DESCRIPTION=";
constexpr std::string_view kAuthorKey = "AUTHOR=";
// Counts the header as well as the five keys. It is also the index of the first level block, so a
// new key line has to change it together with the fixed indexes in ReadRecoveryLines.
constexpr std::size_t kKeyLines = 6;
constexpr std::size_t kRecoveryLineCount = kKeyLines + kLevelSetLines;

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    // Plain char may be signed; a byte such as 0xC3 would then be negative and index before the
    // start of kDigits.
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    // from_chars succeeds on a valid first digit alone, so "4g" is caught only by the check that
    // both digits were consumed.
    if (ec != std::errc() || end != hex.data() + i + 2) return std::nullopt;
    bytes += static_cast<char>(value);
  }
  return bytes;
}

// The text after key on line `index`, or nothing when the line does not start with it.
std::optional<std::string_view> Value(const LineList& lines, std::size_t index, std::string_view key) {
  // Relies on ReadRecoveryLines having checked the line count. The returned view points into lines
  // and is valid only as long as they are.
  const std::string_view line = lines[index];
  if (!line.starts_with(key)) return std::nullopt;
  return line.substr(key.size());
}

Error Malformed(const std::string& source, std::string_view what) {
  return Error{source + ": not a recovery copy (" + std::string(what) + ")"};
}

// Numbers within their fields and names within 20 characters, as the fields would leave them.
void KeepWithinFields(LevelRecord& level) { StoreFields(FieldsOf(level), level); }

}  // namespace

RecoveredDocument RecoverableStateOf(const LevelDocument& document) {
  RecoveredDocument state{document.set(), document.currentLevel(), document.documentName(),
                          document.documentPath()};
  // The fields go into the copied set, so the document itself stays unchanged. Levels count from 1
  // and the array from 0, hence level 3 is levels[2].
  StoreFields(document.fields(), state.set.levels[static_cast<std::size_t>(document.currentLevel() - 1)]);
  return state;
}

LineList RecoveryLines(const RecoveredDocument& document) {
  LineList lines{
      std::string(kHeader),
      std::string(kNameKey) + Hex(document.name),
      std::string(kPathKey) + Hex(document.path.native()),
      std::string(kLevelKey) + std::to_string(document.currentLevel),
      std::string(kDescriptionKey) + document.set.description,
      std::string(kAuthorKey) + document.set.author,
  };
  for (const LevelRecord& level : document.set.levels) {
    const LineList block = WriteLevelBlock(level);
    lines.insert(lines.end(), block.begin(), block.end());
  }
  return lines;
}

Expected<RecoveredDocument> ReadRecoveryLines(const LineList& lines, const std::string& source) {
  // The exact line count comes first because the fixed indexes below depend on it.
  if (lines.size() != kRecoveryLineCount || lines[0] != kHeader) return Malformed(source, "header or length");
  const auto name = Value(lines, 1, kNameKey);
  const auto path = Value(lines, 2, kPathKey);
  const auto level = Value(lines, 3, kLevelKey);
  const auto description = Value(lines, 4, kDescriptionKey);
  const auto author = Value(lines, 5, kAuthorKey);
  if (!name || !path || !level || !description || !author) return Malformed(source, "a key line");
  RecoveredDocument recovered;
  const std::optional<std::string> nameBytes = FromHex(*name);
  const std::optional<std::string> pathBytes = FromHex(*path);
  const auto [end, ec] = std::from_chars(level->data(), level->data() + level->size(), recovered.currentLevel);
  // The end check refuses trailing text such as "3x", which from_chars would read as 3. The range
  // check matters because the level number is later used to index the set.
  if (!nameBytes || !pathBytes || ec != std::errc() || end != level->data() + level->size() ||
      recovered.currentLevel < 1 || recovered.currentLevel > kLevelsPerSet) {
    return Malformed(source, "name, path or level");
  }
  recovered.name = *nameBytes;
  recovered.path = *pathBytes;
  recovered.set.description = StorableText(*description, kMaxSetTextLength);
  recovered.set.author = StorableText(*author, kMaxSetTextLength);
  for (int n = 0; n < kLevelsPerSet; ++n) {
    LevelRecord& record = recovered.set.levels[static_cast<std::size_t>(n)];
    // Level 1 starts at index 6, right after the key lines, and each later level one block length
    // further on.
    const int first = static_cast<int>(kKeyLines) + n * kLevelBlockLines;
    if (std::optional<Error> error = ReadLevelBlock(lines, first, record, source)) return *error;
    KeepWithinFields(record);
  }
  return recovered;
}

bool DiffersFromItsSource(const RecoveredDocument& recovered) {
  // Only the sets are compared, so another current level or name alone does not lead to a
  // question.
  if (recovered.path.empty()) return recovered.set != NewLevelSet();
  const Expected<LevelSet> source = LoadLevelSetFile(recovered.path);
  return !source || *source != recovered.set;
}

Message RecoveryQuestion(const RecoveredDocument& recovered) {
  return {"Quarredit closed without saving \"" + recovered.name +
              "\" last time. Restore the recovered copy of it?",
          "Question", MessageIcon::Question, MessageButtons::YesNo};
}

RecoveryCopy::RecoveryCopy(LevelDocument& document, std::filesystem::path file)
    : document_(document), file_(std::move(file)) {}

Expected<bool> RecoveryCopy::Offer(Dialogs& dialogs) {
  std::error_code ec;
  // With the error code, a failed lookup gives false instead of an exception and counts as no
  // recovery file.
  if (file_.empty() || !std::filesystem::exists(file_, ec)) return false;
  Expected<LineList> lines = LoadDecoded(file_);
  if (!lines) return lines.error();
  Expected<RecoveredDocument> recovered = ReadRecoveryLines(*lines, file_.string());
  if (!recovered) return recovered.error();
  if (!DiffersFromItsSource(*recovered)) return false;
  if (dialogs.ShowMessage(RecoveryQuestion(*recovered)) != MessageAnswer::Yes) {
    // Any answer but Yes lands here. A failed removal is ignored, and the file may then be offered
    // again at the next start.
    std::filesystem::remove(file_, ec);
    return false;
  }
  document_.Restore(recovered->set, recovered->currentLevel, recovered->name, recovered->path);
  return true;
}

// Fills written_ without touching the disk, so an unchanged document causes no write.
void RecoveryCopy::Start() { written_ = RecoveryLines(RecoverableStateOf(document_)); }

std::optional<Error> RecoveryCopy::WriteIfChanged() {
  LineList lines = RecoveryLines(RecoverableStateOf(document_));
  // The lines include the current level, name and path, so merely switching levels counts as a
  // change.
  if (lines == written_) return std::nullopt;
  return Write(std::move(lines));
}

std::optional<Error> RecoveryCopy::Write() { return Write(RecoveryLines(RecoverableStateOf(document_))); }

std::optional<Error> RecoveryCopy::Write(LineList lines) {
  std::error_code ignored;  // a folder that cannot be made shows up as the save's error
  std::filesystem::create_directories(file_.parent_path(), ignored);
  if (std::optional<Error> error = SaveEncoded(file_, lines)) return error;
  // Updated only after a successful save; after a failure the old lines remain, and the next
  // WriteIfChanged tries again.
  written_ = std::move(lines);
  return std::nullopt;
}

}  // namespace quarrion::editor
