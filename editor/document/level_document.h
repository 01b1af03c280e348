// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/level_record.h"
#include "editor/document/cell_area.h"
#include "editor/document/level_fields.h"
#include "editor/document/stone_fill_random.h"

namespace quarrion::editor {

using LevelCells = std::array<Element, kCellCount>;

// The editor's own clipboard: all 800 cells of one level as they were copied, and the block of that
// copy that Paste places.
struct Clipboard {
  LevelCells cells{};  // all hole until something is copied
  CellRect rect{};
};

// Told when the document changes, so that the window can redraw what shows it. Every method has an
// empty default; a window without a listener can refresh after each call instead.
class DocumentListener {
 public:
  virtual ~DocumentListener() = default;
  virtual void CellsChanged() {}            // the grid
  virtual void LevelShown() {}              // current level number, level buttons and its fields
  virtual void SetTextsShown() {}           // description and author fields
  virtual void TitleChanged() {}            // caption and whether "Save levels" is enabled
  virtual void SelectedElementChanged() {}  // palette and "Element:" value
};

inline constexpr std::string_view kCaptionPrefix = "Editor for Quarrion - ";
inline constexpr std::string_view kUntitled = "Untitled";

// The level set being edited: twenty levels, the current level and the parameter fields that show
// it, the selected element, the single undo snapshot and the clipboard, the document name and path.
//
// Cells are edited in place in the levels; the current level's name and numbers live in the fields
// and reach its LevelRecord only when StoreFieldsIntoCurrentLevel() runs (on a level switch and at
// the start of the save and test commands). No editing command ever changes a border cell.
//
// The grid's current cell, selection and pointer cell belong to the view; commands take them as
// arguments.
class LevelDocument {
 public:
  explicit LevelDocument(std::unique_ptr<StoneFillRandom> random = MakeClockStoneFillRandom());

  void SetListener(DocumentListener* listener) { listener_ = listener; }

  // --- the set -------------------------------------------------------------------------------
  const LevelRecord& level(int n) const;  // n = 1..20
  int currentLevel() const { return current_; }
  const LevelRecord& currentRecord() const { return level(current_); }
  const std::string& description() const { return set_.description; }
  const std::string& author() const { return set_.author; }

  const LevelSet& set() const { return set_; }

  // Start-up and "New levels": twenty fresh levels, level 1 current, hole selected, "Untitled",
  // "Save levels" disabled. Leaves the description and author, the undo snapshot, the clipboard
  // and the document path as they are.
  void Reset();

  // --- level selector and parameter fields -----------------------------------------------------
  void SwitchToLevel(int n);  // stores the fields into the old level first; same level: nothing

  const LevelFields& fields() const { return fields_; }
  void SetNameField(std::string_view text);  // storable characters, at most 20
  void SetNumberField(NumberField field, int value);  // clamped to the field's range
  void SetNumberFieldText(NumberField field, std::string_view text);
  void SetDescription(std::string_view text);  // storable characters, at most 30
  void SetAuthor(std::string_view text);
  void ResetSetTexts();  // "This levels...", "Created this levels by ..."

  void StoreFieldsIntoCurrentLevel();
  void ShowCurrentLevelInFields();

  // --- palette and painting --------------------------------------------------------------------
  Element selectedElement() const { return selected_; }
  void SelectElement(Element element);

  // Mouse release and the place keys: on an inner cell, take the undo snapshot and store the
  // element; on a border cell nothing happens. Returns whether the cell was painted.
  bool PlaceElement(CellPos cell, Element element);
  bool PaintSelectedElement(CellPos cell) { return PlaceElement(cell, selected_); }

  // The grid's pop-up inserts: like PlaceElement but without an undo snapshot.
  bool InsertElement(CellPos cell, Element element);

  // --- editing commands ------------------------------------------------------------------------
  void CopySelected(CellRect selection);
  void CopyAllLevel();
  void Paste(CellPos current);  // the clipboard block, top-left at current, clipped to the inner area
  void FillSelection(CellRect selection, Element element);  // hole or sand
  void RandomStones(CellRect selection, int oneIn);         // oneIn = 2, 4 or 10
  void ClearLevel();
  void Undo();  // all 20 levels' cells back to the snapshot; the snapshot stays for another Undo

  const Clipboard& clipboard() const { return clipboard_; }
  bool hasUndoSnapshot() const { return snapshot_.has_value(); }

  // --- file state ------------------------------------------------------------------------------
  const std::string& documentName() const { return name_; }
  const std::filesystem::path& documentPath() const { return path_; }
  bool saveEnabled() const { return saveEnabled_; }
  std::string Caption() const;  // "Editor for Quarrion - " + document name

  // Used by the file commands once a file has been read whole and checked.
  void TakeUndoSnapshot();
  void ReplaceLevels(const LevelSet& loaded);      // names, numbers and cells of all 20, set texts
  void ReplaceCurrentLevel(const LevelRecord& loaded);
  void BindToFile(const std::filesystem::path& path);  // name, path, "Save levels" enabled
  // A recovered document as a whole: its levels and texts, current level, name and path; "Save
  // levels" is enabled when it has a path.
  void Restore(const LevelSet& set, int currentLevel, std::string name, std::filesystem::path path);

 private:
  LevelRecord& mutableLevel(int n);
  LevelRecord& mutableCurrent() { return mutableLevel(current_); }
  void NotifyCells();
  void NotifyLevelShown();

  LevelSet set_;
  int current_ = 1;
  LevelFields fields_;
  Element selected_ = Element::Hole;
  std::optional<std::array<LevelCells, kLevelsPerSet>> snapshot_;
  Clipboard clipboard_;
  std::string name_{kUntitled};
  std::filesystem::path path_;
  bool saveEnabled_ = false;
  std::unique_ptr<StoneFillRandom> random_;
  DocumentListener* listener_ = nullptr;
};

}  // namespace quarrion::editor
