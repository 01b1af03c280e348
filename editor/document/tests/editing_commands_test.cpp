#include <gtest/gtest.h>

#include "editor/document/level_document.h"

namespace quarrion {
namespace {

TEST(EditingCommands, PaintingAnInnerCellCanBeUndone) {
  LevelDocument document;
  ASSERT_TRUE(document.PlaceElement({3, 4}, Element::Stone));
  EXPECT_EQ(document.currentRecord().at(3, 4), Element::Stone);
  document.Undo();
  EXPECT_EQ(document.currentRecord().at(3, 4), Element::Sand);
}

}  // namespace
}  // namespace quarrion
