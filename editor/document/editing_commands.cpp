// SPDX-License-Identifier: GPL-3.0-or-later
// The cell commands of the "Edit" menu, the place keys, painting and the pop-up inserts. Each works
// on the current level only and never touches a border cell.
#include "editor/document/level_document.h"

namespace quarrion::editor {

bool LevelDocument::PlaceElement(CellPos cell, Element element) {
  if (!IsInner(cell)) return false;
  TakeUndoSnapshot();
  mutableCurrent().at(cell.x, cell.y) = element;
  NotifyCells();
  return true;
}

bool LevelDocument::InsertElement(CellPos cell, Element element) {
  if (!IsInner(cell)) return false;
  mutableCurrent().at(cell.x, cell.y) = element;
  NotifyCells();
  return true;
}

void LevelDocument::CopySelected(CellRect selection) {
  const CellRect rect = selection.WithinLevel();
  if (rect.empty()) return;
  clipboard_.cells = currentRecord().cells;
  clipboard_.rect = rect;
}

void LevelDocument::CopyAllLevel() { CopySelected(kWholeLevel); }

void LevelDocument::Paste(CellPos current) {
  TakeUndoSnapshot();
  const CellRect& from = clipboard_.rect;
  LevelRecord& level = mutableCurrent();
  for (int i = 0; i <= from.right - from.left; ++i) {
    for (int j = 0; j <= from.bottom - from.top; ++j) {
      if (!IsInner(current.x + i, current.y + j)) continue;
      const int source = (from.left + i) * kCaveHeight + (from.top + j);
      level.at(current.x + i, current.y + j) = clipboard_.cells[static_cast<std::size_t>(source)];
    }
  }
  NotifyCells();
}

void LevelDocument::FillSelection(CellRect selection, Element element) {
  TakeUndoSnapshot();
  const CellRect rect = selection.WithinLevel();
  for (int x = rect.left; x <= rect.right; ++x) {
    for (int y = rect.top; y <= rect.bottom; ++y) {
      if (IsInner(x, y)) mutableCurrent().at(x, y) = element;
    }
  }
  NotifyCells();
}

void LevelDocument::RandomStones(CellRect selection, int oneIn) {
  if (oneIn < 1) return;
  TakeUndoSnapshot();
  random_->SeedFromClock();
  const CellRect rect = selection.WithinLevel();
  // Column by column, and a draw for every cell of the selection, border cells included.
  for (int x = rect.left; x <= rect.right; ++x) {
    for (int y = rect.top; y <= rect.bottom; ++y) {
      const bool chosen = random_->Below(oneIn) == 0;
      if (chosen && IsInner(x, y)) mutableCurrent().at(x, y) = Element::Stone;
    }
  }
  NotifyCells();
}

void LevelDocument::ClearLevel() { FillSelection(kWholeLevel, Element::Sand); }

}  // namespace quarrion::editor
