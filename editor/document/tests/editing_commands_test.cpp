// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/document/level_document.h"

namespace quarrion::editor {
namespace {

// Draws from a list, so a fill's choices are known; counts the draws and the seedings.
class ScriptedRandom : public StoneFillRandom {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  void SeedFromClock() override { ++seeds; }
  int Below(int n) override {
    bounds.push_back(n);
    return draws_.empty() ? 1 : draws_[(bounds.size() - 1) % draws_.size()];
  }
  int seeds = 0;
  std::vector<int> bounds;

 private:
  std::vector<int> draws_;
};

bool SameCells(const LevelDocument& a, const LevelDocument& b) {
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    if (a.level(n).cells != b.level(n).cells) return false;
  }
  return true;
}

// Every command: what it does to the cells, and whether it takes the undo snapshot. A command that
// takes none leaves the snapshot of the earlier paint, so Undo goes back before that paint.
TEST(EditingCommands, EachCommandTakesTheUndoSnapshotOrNotAsListed) {
  struct Case {
    const char* name;
    std::function<void(LevelDocument&)> run;
    bool snapshot;
    bool changesCells;
  };
  const CellRect block{4, 4, 6, 6};
  const Case cases[] = {
      {"place key", [](LevelDocument& d) { d.PlaceElement({9, 9}, Element::Wall); }, true, true},
      {"place key on border", [](LevelDocument& d) { d.PlaceElement({0, 9}, Element::Wall); }, false, false},
      {"paint", [](LevelDocument& d) { d.SelectElement(Element::Lava); d.PaintSelectedElement({9, 9}); }, true, true},
      {"pop-up insert", [](LevelDocument& d) { d.InsertElement({9, 9}, Element::Exit); }, false, true},
      {"paste", [](LevelDocument& d) { d.Paste({9, 9}); }, true, true},
      {"fill hole", [&](LevelDocument& d) { d.FillSelection(block, Element::Hole); }, true, true},
      {"fill sand", [&](LevelDocument& d) { d.FillSelection(block, Element::Sand); }, true, false},
      {"random stones", [&](LevelDocument& d) { d.RandomStones(block, 2); }, true, true},
      {"clear level", [](LevelDocument& d) { d.ClearLevel(); }, true, true},
      {"copy selected", [&](LevelDocument& d) { d.CopySelected(block); }, false, false},
      {"copy all level", [](LevelDocument& d) { d.CopyAllLevel(); }, false, false},
      {"level switch", [](LevelDocument& d) { d.SwitchToLevel(2); d.SwitchToLevel(1); }, false, false},
      {"parameter edit", [](LevelDocument& d) { d.SetNumberField(NumberField::Time, 90); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDocument document(std::make_unique<ScriptedRandom>(std::vector<int>{0}));
    const LevelDocument fresh;
    document.PlaceElement({20, 15}, Element::Diamond);  // snapshot: the fresh cells
    LevelDocument before;
    before.PlaceElement({20, 15}, Element::Diamond);

    c.run(document);
    EXPECT_EQ(!SameCells(document, before), c.changesCells);

    document.Undo();
    EXPECT_EQ(SameCells(document, fresh), !c.snapshot);
    if (c.snapshot) {
      EXPECT_TRUE(SameCells(document, before));
    }
  }
}

TEST(EditingCommands, UndoRestoresAllLevelsAndRepeats) {
  LevelDocument document;
  document.Undo();  // no snapshot yet: nothing happens
  EXPECT_EQ(document.level(1), NewLevel(1));

  document.SwitchToLevel(3);
  document.PlaceElement({7, 7}, Element::Stone);
  document.SwitchToLevel(4);
  document.PlaceElement({8, 8}, Element::Stone);  // the snapshot holds level 3's stone
  document.InsertElement({9, 9}, Element::Wall);
  for (int time = 0; time < 2; ++time) {
    document.Undo();
    EXPECT_EQ(document.level(3).at(7, 7), Element::Stone);
    EXPECT_EQ(document.level(4).at(8, 8), Element::Sand);
    EXPECT_EQ(document.level(4).at(9, 9), Element::Sand);
  }
}

TEST(EditingCommands, UndoKeepsNamesAndNumbers) {
  LevelDocument document;
  document.PlaceElement({2, 2}, Element::Wall);
  document.SetNameField("KEPT");
  document.SwitchToLevel(2);  // stores "KEPT" into level 1
  document.Undo();
  EXPECT_EQ(document.level(1).name, "KEPT");
  EXPECT_EQ(document.level(1).at(2, 2), Element::Sand);
}

TEST(EditingCommands, PasteBeforeAnyCopyPlacesOneHole) {
  LevelDocument document;
  document.Paste({10, 10});
  LevelRecord expected = NewLevel(1);
  expected.at(10, 10) = Element::Hole;
  EXPECT_EQ(document.currentRecord(), expected);
}

TEST(EditingCommands, PasteIsClippedToTheInnerArea) {
  // A different element, none of them sand, on each cell of the block.
  const auto marker = [](int x, int y) { return static_cast<Element>(3 + (x - 5) * 2 + (y - 2)); };
  LevelDocument document;
  for (int x = 5; x <= 7; ++x) {
    for (int y = 2; y <= 3; ++y) document.InsertElement({x, y}, marker(x, y));
  }
  document.CopySelected({7, 3, 5, 2});  // dragged from the bottom right: normalised
  EXPECT_EQ(document.clipboard().rect, (CellRect{5, 2, 7, 3}));
  document.FillSelection(kWholeLevel, Element::Sand);

  document.Paste({37, 17});
  LevelRecord expected = NewLevel(1);
  expected.at(37, 17) = marker(5, 2);
  expected.at(38, 17) = marker(6, 2);
  expected.at(37, 18) = marker(5, 3);
  expected.at(38, 18) = marker(6, 3);
  EXPECT_EQ(document.currentRecord(), expected);
}

TEST(EditingCommands, CopyAllLevelPastesOntoAnotherLevel) {
  struct Case {
    CellPos at;
    int shift;
  };
  for (const Case c : {Case{{0, 0}, 0}, Case{{1, 1}, 1}}) {
    LevelDocument document;
    document.InsertElement({1, 1}, Element::Diamond);
    document.InsertElement({20, 10}, Element::Lava);
    document.CopyAllLevel();
    document.SwitchToLevel(2);
    document.Paste(c.at);
    const LevelRecord& one = document.level(1);
    const LevelRecord& two = document.level(2);
    for (int x = 0; x < kCaveWidth; ++x) {
      for (int y = 0; y < kCaveHeight; ++y) {
        const Element expected = IsInner(x, y) ? one.at(x - c.shift, y - c.shift) : Element::Granite;
        ASSERT_EQ(two.at(x, y), expected) << "shift " << c.shift << " at " << x << "," << y;
      }
    }
    // Pasted again elsewhere: the clipboard is unchanged by a paste.
    EXPECT_EQ(document.clipboard().cells, one.cells);
  }
}

TEST(EditingCommands, FillsNeverTouchTheBorder) {
  LevelDocument document;
  document.InsertElement({4, 4}, Element::Diamond);
  document.FillSelection(kWholeLevel, Element::Hole);
  for (int x = 0; x < kCaveWidth; ++x) {
    for (int y = 0; y < kCaveHeight; ++y) {
      ASSERT_EQ(document.currentRecord().at(x, y), IsInner(x, y) ? Element::Hole : Element::Granite);
    }
  }
  document.ClearLevel();
  EXPECT_EQ(document.currentRecord(), NewLevel(1));
}

TEST(EditingCommands, RandomStonesDrawForEveryCellColumnByColumn) {
  // Draws alternate 0, 1, 2: every third cell in column order is chosen.
  auto random = std::make_unique<ScriptedRandom>(std::vector<int>{0, 1, 2});
  ScriptedRandom& draws = *random;
  LevelDocument document(std::move(random));
  document.InsertElement({1, 1}, Element::Diamond);
  document.InsertElement({1, 2}, Element::Diamond);

  document.RandomStones({2, 2, 0, 0}, 4);  // columns 0..2, rows 0..2, border cells among them
  EXPECT_EQ(draws.seeds, 1);
  EXPECT_EQ(draws.bounds, std::vector<int>(9, 4));
  // Column-major order: (0,0) (0,1) (0,2) (1,0) (1,1) (1,2) (2,0) (2,1) (2,2); drawn 0 at the first,
  // fourth and seventh: all on the border, so nothing changes but the cells stay as they were.
  EXPECT_EQ(document.currentRecord().at(1, 1), Element::Diamond);
  document.RandomStones({1, 1, 2, 3}, 10);  // (1,1) (1,2) (1,3) (2,1) (2,2) (2,3): draws 0 1 2 0 1 2
  EXPECT_EQ(draws.bounds.back(), 10);
  LevelRecord expected = NewLevel(1);
  expected.at(1, 1) = Element::Stone;
  expected.at(1, 2) = Element::Diamond;
  expected.at(2, 1) = Element::Stone;
  EXPECT_EQ(document.currentRecord(), expected);
}

}  // namespace
}  // namespace quarrion::editor
