// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/level_document.h"

#include <algorithm>

namespace quarrion::editor {

// Keeps the level set in memory and moves the current level between its record and the fields.
// Cells change in the records, while the name and numbers wait in fields_ until they are stored;
// ShowCurrentLevelInFields goes the other way and overwrites them. The constructor fills set_
// before Reset, because Reset renews the levels but not the description and author.
LevelDocument::LevelDocument(std::unique_ptr<StoneFillRandom> random) : random_(std::move(random)) {
  set_ = NewLevelSet();
  Reset();
}

const LevelRecord& LevelDocument::level(int n) const {
  return set_.levels.at(static_cast<std::size_t>(n - 1));
}

LevelRecord& LevelDocument::mutableLevel(int n) {
  return set_.levels.at(static_cast<std::size_t>(n - 1));
}

void LevelDocument::Reset() {
  saveEnabled_ = false;
  current_ = 1;
  SelectElement(Element::Hole);
  for (int n = 1; n <= kLevelsPerSet; ++n) mutableLevel(n) = NewLevel(n);
  name_ = kUntitled;
  ShowCurrentLevelInFields();
  if (listener_) listener_->TitleChanged();
  NotifyCells();
}

void LevelDocument::SwitchToLevel(int n) {
  if (n == current_ || n < 1 || n > kLevelsPerSet) return;
  // Must run before current_ changes, since it writes to the level current_ names.
  StoreFieldsIntoCurrentLevel();
  current_ = n;
  ShowCurrentLevelInFields();
  NotifyCells();
}

void LevelDocument::SetNameField(std::string_view text) {
  fields_.name = StorableText(text, kMaxNameLength);
}

void LevelDocument::SetNumberField(NumberField field, int value) {
  fields_[field] = ClampToField(field, value);
}

void LevelDocument::SetNumberFieldText(NumberField field, std::string_view text) {
  fields_[field] = FieldValueFromText(field, text);
}

// The set texts bypass fields_ and go straight into set_; the listener is not told.
void LevelDocument::SetDescription(std::string_view text) {
  set_.description = StorableText(text, kMaxSetTextLength);
}

void LevelDocument::SetAuthor(std::string_view text) {
  set_.author = StorableText(text, kMaxSetTextLength);
}

void LevelDocument::ResetSetTexts() {
  set_.description = kDefaultDescription;
  set_.author = kDefaultAuthor;
  if (listener_) listener_->SetTextsShown();
}

void LevelDocument::StoreFieldsIntoCurrentLevel() { StoreFields(fields_, mutableCurrent()); }

void LevelDocument::ShowCurrentLevelInFields() {
  fields_ = FieldsOf(currentRecord());
  NotifyLevelShown();
}

void LevelDocument::SelectElement(Element element) {
  selected_ = element;
  if (listener_) listener_->SelectedElementChanged();
}

std::string LevelDocument::Caption() const { return std::string(kCaptionPrefix) + name_; }

// Copies the cells only, so Undo brings back no names, numbers or texts. Each call replaces the
// previous snapshot.
void LevelDocument::TakeUndoSnapshot() {
  std::array<LevelCells, kLevelsPerSet> cells;
  for (int n = 1; n <= kLevelsPerSet; ++n) cells[static_cast<std::size_t>(n - 1)] = level(n).cells;
  snapshot_ = cells;
}

void LevelDocument::Undo() {
  if (!snapshot_) return;
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    mutableLevel(n).cells = (*snapshot_)[static_cast<std::size_t>(n - 1)];
  }
  NotifyCells();
}

// current_ stays, so the same level number is shown from the new set; field edits not yet stored
// are lost.
void LevelDocument::ReplaceLevels(const LevelSet& loaded) {
  set_ = loaded;
  ShowCurrentLevelInFields();
  if (listener_) listener_->SetTextsShown();
  NotifyCells();
}

void LevelDocument::ReplaceCurrentLevel(const LevelRecord& loaded) {
  mutableCurrent() = loaded;
  ShowCurrentLevelInFields();
  NotifyCells();
}

void LevelDocument::BindToFile(const std::filesystem::path& path) {
  // The name is the file name less its last four characters, whatever the extension.
  const std::string file = path.filename().string();
  // "caves.lvl" becomes "caves"; a file name of four characters or fewer, such as ".lvl", gives an
  // empty name.
  name_ = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
  // Absolute, so that a later Save writes the same file wherever the working folder has moved.
  std::error_code ec;
  path_ = std::filesystem::absolute(path, ec);
  // On an error absolute() returns an empty path, so the path is kept as given.
  if (ec) path_ = path;
  saveEnabled_ = true;
  if (listener_) listener_->TitleChanged();
}

void LevelDocument::Restore(const LevelSet& set, int currentLevel, std::string name,
                            std::filesystem::path path) {
  // Taken before set_ is replaced, so Undo can put the earlier cells back.
  TakeUndoSnapshot();
  set_ = set;
  // Keeps current_ a valid level number: 0 becomes 1 and 25 becomes 20.
  current_ = std::clamp(currentLevel, 1, kLevelsPerSet);
  name_ = std::move(name);
  path_ = std::move(path);
  saveEnabled_ = !path_.empty();
  // Reads set_ and current_, so both must be in place by now.
  ShowCurrentLevelInFields();
  if (listener_) {
    listener_->SetTextsShown();
    listener_->TitleChanged();
  }
  NotifyCells();
}

void LevelDocument::NotifyCells() {
  if (listener_) listener_->CellsChanged();
}

void LevelDocument::NotifyLevelShown() {
  if (listener_) listener_->LevelShown();
}

}  // namespace quarrion::editor
