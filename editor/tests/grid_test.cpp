// SPDX-License-Identifier: GPL-3.0-or-later
// The grid and the palette under the mouse and the arrow keys: painting, the current cell, the
// selection, the pointer's position, the pop-up inserts and the one button that is down.
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "editor/level_selector.h"
#include "editor/palette_bar.h"
#include "editor/status_line.h"
#include "editor/tests/window_fixture.h"

using namespace quarrion;
using namespace quarrion::editor;

namespace {

// Drags with a move halfway, as a real pointer would pass. From (2, 2) to (5, 4) the halfway cell
// is (4, 3), as QPoint rounds 3.5 up. With equal ends the pointer never leaves the cell.
void Drag(WindowFixture& f, QPoint from, QPoint to) {
  QWidget* view = f.grid().viewport();
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, f.grid().CellRect(from).center());
  QTest::mouseMove(view, f.grid().CellRect((from + to) / 2).center());
  QTest::mouseMove(view, f.grid().CellRect(to).center());
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, f.grid().CellRect(to).center());
}

}  // namespace

// Cells are addressed as (column, row) from (0, 0), and the mouse is aimed at the middle of
// CellRect, so the tests hold whatever the scrolling or the cell size.
class GridTest : public QObject {
  Q_OBJECT

 private slots:
  void leftClickPaintsInnerCellsAndUndoTakesItBack() {
    WindowFixture f;
    f.window->palette()->ButtonOf(Element::Stone)->click();
    f.Click({4, 6});
    QCOMPARE(f.Cell(4, 6), Element::Stone);
    QCOMPARE(f.window->statusLine()->selectPosition(), QString("x = 4, y = 6"));
    f.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Cell(4, 6), Element::Sand);

    // A border cell can be made current, but it keeps its granite although Stone is the chosen
    // element.
    f.Click({0, 3});
    QCOMPARE(f.grid().currentCell(), QPoint(0, 3));
    QCOMPARE(f.window->statusLine()->selectPosition(), QString("x = 0, y = 3"));
    QCOMPARE(f.Cell(0, 3), Element::Granite);

    // The middle button paints nothing: the cell keeps its sand.
    f.Click({6, 6}, Qt::MiddleButton);
    QCOMPARE(f.Cell(6, 6), Element::Sand);
  }

  // A drag only selects: the cells stay as they were and no undo snapshot is taken, so Undo still
  // takes back the click before it. Shift with a press stretches the selection without painting too.
  void dragSelectsABlockFromTheCellWhereItBeganWithoutPainting() {
    WindowFixture f;
    f.window->palette()->ButtonOf(Element::Diamond)->click();
    f.Click({9, 9});
    QCOMPARE(f.Cell(9, 9), Element::Diamond);
    // A copy of the cells, so that later changes to the level show up as a difference.
    const LevelCells before = f.document().currentRecord().cells;
    Drag(f, {2, 2}, {5, 4});
    // QRect takes both corners as inside, so this is 4 by 3 cells.
    QCOMPARE(f.grid().selection(), QRect(QPoint(2, 2), QPoint(5, 4)));
    QCOMPARE(f.grid().currentCell(), QPoint(2, 2));
    QVERIFY(f.document().currentRecord().cells == before);

    QWidget* view = f.grid().viewport();
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, f.grid().CellRect({1, 5}).center());
    // The selection is stretched from the current cell (2, 2), not from the end of the last drag.
    // With (1, 5) as the other corner it spans columns 1 to 2 and rows 2 to 5.
    QCOMPARE(f.grid().selection(), QRect(QPoint(1, 2), QPoint(2, 5)));
    QCOMPARE(f.grid().currentCell(), QPoint(2, 2));
    QVERIFY(f.document().currentRecord().cells == before);
    f.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Cell(9, 9), Element::Sand);  // the snapshot is still the click's

    // The click also makes (3, 3) the current cell, from which the next two Shift clicks stretch.
    Drag(f, {3, 3}, {3, 3});  // a drag that ends where it began is a click
    QCOMPARE(f.Cell(3, 3), Element::Diamond);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, f.grid().CellRect({5, 4}).center());
    QCOMPARE(f.grid().selection(), QRect(QPoint(3, 3), QPoint(5, 4)));
    // The second Shift click replaces the first one's block instead of adding to it, and works up
    // and to the left as well.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, f.grid().CellRect({2, 2}).center());

    QCOMPARE(f.grid().selection(), QRect(QPoint(2, 2), QPoint(3, 3)));
    f.Key(Qt::Key_H, Qt::ControlModifier);
    // Looks beyond the selection, as far as one cell past the larger block that was selected
    // before, so that a fill of the wrong block is noticed.
    for (int x = 1; x <= 6; ++x) {
      for (int y = 1; y <= 5; ++y) {
        const bool inside = x >= 2 && x <= 3 && y >= 2 && y <= 3;
        QCOMPARE(f.Cell(x, y), inside ? Element::Hole : Element::Sand);
      }
    }
  }

  void arrowsMoveTheCurrentCellAndShiftArrowsGrowTheSelection() {
    WindowFixture f;
    f.Click({3, 3});
    f.Key(Qt::Key_Right);
    QCOMPARE(f.grid().currentCell(), QPoint(4, 3));
    QCOMPARE(f.window->statusLine()->selectPosition(), QString("x = 4, y = 3"));
    f.Key(Qt::Key_Right, Qt::ShiftModifier);
    f.Key(Qt::Key_Right, Qt::ShiftModifier);
    f.Key(Qt::Key_Down, Qt::ShiftModifier);
    // Shift moves the far corner of the selection and leaves the current cell as its fixed one.
    QCOMPARE(f.grid().currentCell(), QPoint(4, 3));
    QCOMPARE(f.grid().selection(), QRect(QPoint(4, 3), QPoint(6, 4)));
    f.Key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(f.grid().selection(), QRect(QPoint(4, 3), QPoint(5, 4)));
    // An arrow without Shift moves the current cell and shrinks the selection to that one cell.
    f.Key(Qt::Key_Up);
    QCOMPARE(f.grid().selection(), QRect(QPoint(4, 2), QPoint(4, 2)));

    // From row 2 the edge is reached after two presses; the third must change nothing.
    for (int i = 0; i < 3; ++i) f.Key(Qt::Key_Up);
    f.Key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(f.grid().currentCell(), QPoint(4, 0));  // stops at the edge
    QCOMPARE(f.grid().selection(), QRect(QPoint(3, 0), QPoint(4, 0)));
  }

  // F4 and the "View" item switch between 32-pixel cells and the whole level in the viewport; the
  // mouse, the keys, the selection, the pop-up and the status line work the same in both.
  void theOverviewShowsTheWholeLevelAndEditsAsTheNormalView() {
    WindowFixture f;
    QVERIFY(!f.grid().overview());
    f.Key(Qt::Key_F4);
    QVERIFY(f.grid().overview());
    QVERIFY(f.window->action("Overview1")->isChecked());
    const QRect view = f.grid().viewport()->rect();
    // The two opposite corner cells of the 40 by 20 level lie in the viewport, and so does what is
    // between them.
    QVERIFY(view.contains(f.grid().CellRect({0, 0})) && view.contains(f.grid().CellRect({39, 19})));
    QVERIFY(f.grid().CellRect({0, 0}).width() >= 12);

    f.window->palette()->ButtonOf(Element::Stone)->click();
    // The last cell inside the border, so an error in the scaled cell size would add up to its
    // largest here.
    f.Click({38, 18});
    QCOMPARE(f.Cell(38, 18), Element::Stone);
    QCOMPARE(f.window->statusLine()->selectPosition(), QString("x = 38, y = 18"));
    QTest::mouseMove(f.grid().viewport(), f.grid().CellRect({30, 10}).center());
    QCOMPARE(f.window->statusLine()->mousePosition(), QString("x = 30, y = 10"));
    QTest::mouseMove(f.grid().viewport(), view.bottomRight() - QPoint(1, 1));  // past the last cell
    // Past the last cell but still in the viewport, the position is -1, -1. That is not the empty
    // text shown once the pointer has left the grid.
    QCOMPARE(f.window->statusLine()->mousePosition(), QString("x = -1, y = -1"));
    // Steps from the clicked cell (38, 18) to (37, 18), where W then puts a wall.
    f.Key(Qt::Key_Left);
    f.Key(Qt::Key_W);
    QCOMPARE(f.Cell(37, 18), Element::Wall);

    const LevelCells before = f.document().currentRecord().cells;
    Drag(f, {20, 5}, {33, 16});
    QCOMPARE(f.grid().selection(), QRect(QPoint(20, 5), QPoint(33, 16)));
    QVERIFY(f.document().currentRecord().cells == before);

    f.Click({12, 7}, Qt::RightButton);
    QMenu* menu = f.window->popUpMenu();
    QTRY_VERIFY(menu->isVisible());
    // The menu's items are in the order of the element codes, so a code serves as the index.
    // Triggering an action from code does not close the menu, hence the hide after it.
    menu->actions()[static_cast<int>(Element::Exit)]->trigger();
    menu->hide();
    QCOMPARE(f.Cell(12, 7), Element::Exit);

    const QImage shot = f.grid().viewport()->grab().toImage();
    QVERIFY(shot.copy(f.grid().CellRect({12, 7})) != shot.copy(f.grid().CellRect({12, 8})));  // exit, sand
    // Two sand cells must look exactly alike, which also means that they are scaled to the same
    // size.
    QCOMPARE(shot.copy(f.grid().CellRect({12, 8})), shot.copy(f.grid().CellRect({13, 8})));

    f.window->action("Overview1")->trigger();
    QVERIFY(!f.grid().overview());
    QVERIFY(!f.window->action("Overview1")->isChecked());
    QCOMPARE(f.grid().CellRect({1, 1}).size(), QSize(32, 32));
    // The larger cells no longer fit the viewport, so it must have scrolled to the current cell on
    // the way back.
    QVERIFY(f.grid().viewport()->rect().contains(f.grid().CellRect(f.grid().currentCell())));
  }

  void theViewScrollsToFollowTheCurrentCell() {
    WindowFixture f;
    f.grid().SetCurrentCell({39, 19});
    QVERIFY(f.grid().horizontalScrollBar()->value() > 0);
    QVERIFY(f.grid().viewport()->rect().contains(f.grid().CellRect({39, 19})));
    // CellAt must undo CellRect while the view is scrolled, or clicks would land on the wrong
    // cell.
    QCOMPARE(f.grid().CellAt(f.grid().CellRect({39, 19}).center()), QPoint(39, 19));
    f.grid().SetCurrentCell({0, 0});
    QCOMPARE(f.grid().horizontalScrollBar()->value(), 0);
    QCOMPARE(f.grid().verticalScrollBar()->value(), 0);
  }

  void mousePositionFollowsThePointerAndEmptiesOffTheGrid() {
    WindowFixture f;
    StatusLine* status = f.window->statusLine();
    QTest::mouseMove(f.grid().viewport(), f.grid().CellRect({2, 1}).center());
    QCOMPARE(status->mousePosition(), QString("x = 2, y = 1"));
    // This point belongs to the central widget itself, and a move there clears the position.
    QTest::mouseMove(f.window->centralWidget(), QPoint(616, 300));  // between grid and panels
    QCOMPARE(status->mousePosition(), QString());
    // Filled again first, so that the last check can tell a value that was kept from one that was
    // cleared.
    QTest::mouseMove(f.grid().viewport(), f.grid().CellRect({7, 3}).center());
    QCOMPARE(status->mousePosition(), QString("x = 7, y = 3"));
    QTest::mouseMove(f.window->levelSelector(), QPoint(3, 60));  // a panel is not the window's own
    QCOMPARE(status->mousePosition(), QString("x = 7, y = 3"));
  }

  void statusValuesAreShownWhole() {
    WindowFixture f;
    f.Click({1, 1});
    // From (1, 1), 37 steps right and 17 down lead to (38, 18), the cell the pointer is moved to
    // next.
    for (int i = 0; i < 37; ++i) f.Key(Qt::Key_Right);
    for (int i = 0; i < 17; ++i) f.Key(Qt::Key_Down);
    QTest::mouseMove(f.grid().viewport(), f.grid().CellRect({38, 18}).center());
    // A click made from code leaves the pointer's position alone, so the mouse value stays as it
    // is.
    f.window->palette()->ButtonOf(Element::HeapOfDiamond)->click();
    for (const QString text : {"x = 38, y = 18", "heap of diamond"}) {
      const QList<QLabel*> shown = f.window->statusLine()->findChildren<QLabel*>();
      const auto count = std::count_if(shown.begin(), shown.end(), [&text](const QLabel* label) {
        // A label narrower than its size hint would cut its text off.
        return label->text() == text && label->width() >= label->sizeHint().width();
      });
      // The current cell and the pointer's cell are the same, so two labels show the position, but
      // one shows the element.
      QVERIFY2(count == (text.startsWith('x') ? 2 : 1), qPrintable(text));
    }
  }

  // Whatever cell, level or element the values show, each ends before the next caption begins.
  void statusValuesNeverRunIntoTheNextCaption() {
    WindowFixture f;
    StatusLine* status = f.window->statusLine();
    // Finds the first label with exactly this text, or null. The cast gives both returns the same
    // type, as a lambda without a declared return type needs.
    const auto label = [status](const QString& text) {
      for (QLabel* l : status->findChildren<QLabel*>()) {
        if (l->text() == text) return l;
      }
      return static_cast<QLabel*>(nullptr);
    };
    const int mouseCaption = label("Mouse position:")->x();
    const int levelsCaption = label("Levels:")->x();
    const int elementCaption = label("Element:")->x();
    // Starts at -1 because the pointer's position can be -1, -1 in the overview.
    for (int x = -1; x < kCaveWidth; ++x) {
      for (int y = -1; y < kCaveHeight; ++y) {
        status->ShowSelectPosition({x, y});
        status->ShowMousePosition({x, y});
        // Both position labels hold this text and the first one found may be either, so it is held
        // to the farther limit. The loop below holds the one left of the mouse caption to the
        // nearer limit.
        QVERIFY(label(PositionText({x, y}))->geometry().right() < levelsCaption);
        for (QLabel* value : status->findChildren<QLabel*>()) {
          if (value->text() == PositionText({x, y}) && value->x() < mouseCaption) {
            QVERIFY(value->geometry().right() < mouseCaption);
          }
        }
      }
    }
    for (int n = 1; n <= kLevelsPerSet; ++n) {
      status->ShowLevel(n);
      QVERIFY(label(QString::number(n))->geometry().right() < elementCaption);
    }
    for (int code = 0; code < kElementCount; ++code) {
      const QString name = QString::fromLatin1(InfoOf(static_cast<Element>(code)).paletteName);
      status->ShowElement(name);
      // No caption follows the element, so the inner edge of the status line is its limit.
      QVERIFY(label(name)->geometry().right() < status->contentsRect().right());
    }
  }

  void popUpInsertsIntoThePointerCellWithoutUndo() {
    WindowFixture f;
    struct Row {
      QPoint cell;
      int item;
      Element expected;
    };
    // The second number is the item's place in the menu, which is also the element's code. The
    // cells include the last one inside the border.
    const std::vector<Row> rows{
        {{4, 4}, 5, Element::Diamond},
        {{38, 18}, 11, Element::Tobbin},
        {{0, 4}, 0, Element::Granite},  // the border is never changed
    };
    for (const Row& row : rows) {
      f.Click(row.cell, Qt::RightButton);
      QMenu* menu = f.window->popUpMenu();
      // The menu may open a little after the click, so its items are used only once it is visible.
      QTRY_VERIFY(menu->isVisible());
      menu->actions()[row.item]->trigger();
      menu->hide();
      QCOMPARE(f.Cell(row.cell.x(), row.cell.y()), row.expected);
    }
    // The first two inserts did change cells, yet none of them left anything for Undo.
    QVERIFY(!f.document().hasUndoSnapshot());
    QCOMPARE(f.grid().currentCell(), QPoint(0, 0));  // the right button does not move it
  }

  void exactlyOnePaletteButtonIsDown() {
    WindowFixture f;
    PaletteBar* palette = f.window->palette();
    // Goes through the codes from the last down, so the buttons are pressed in another order than
    // the one they are checked in.
    for (int code = kElementCount - 1; code >= 0; --code) {
      const auto element = static_cast<Element>(code);
      QTest::mouseClick(palette->ButtonOf(element), Qt::LeftButton);
      QTest::mouseClick(palette->ButtonOf(element), Qt::LeftButton);  // a second click keeps it down
      // Looks at each button and not just the pressed one, to catch an earlier one that stayed
      // down.
      for (int other = 0; other < kElementCount; ++other) {
        QCOMPARE(palette->ButtonOf(static_cast<Element>(other))->isChecked(), other == code);
      }
      QCOMPARE(f.document().selectedElement(), element);
      QCOMPARE(f.window->statusLine()->element(), QString::fromLatin1(InfoOf(element).paletteName));
    }
  }
};

QTEST_MAIN(GridTest)
#include "grid_test.moc"
