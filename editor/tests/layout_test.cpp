// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a level author sees it: sizes, positions, texts, fonts and colours of its regions,
// buttons, labels, fields and menus.
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "editor/level_selector.h"
#include "editor/palette_bar.h"
#include "editor/parameter_panels.h"
#include "editor/status_line.h"
#include "editor/tests/window_fixture.h"

using namespace quarrion;
using namespace quarrion::editor;

namespace {

// Compares a newly opened editor window with fixed pixel positions, texts, fonts, colours and
// value ranges. Most test functions walk a table of expected rows and fetch the matching widget
// through the window's accessors. Labels have no accessor here, so LabelIn finds them by their
// exact text, returning the first match or null, which the caller must check before use. The
// expected texts are therefore also the first values of a new window. Only the grid picture test
// changes the level before it looks.
QLabel* LabelIn(QWidget* parent, const QString& text) {
  for (QLabel* label : parent->findChildren<QLabel*>()) {
    if (label->text() == text) return label;
  }
  return nullptr;
}

// Writes a separator as "-", so that one list comparison covers the texts, their order and the
// places of the separators.
QStringList CaptionsOf(const QMenu* menu) {
  QStringList captions;
  for (const QAction* action : menu->actions()) captions << (action->isSeparator() ? "-" : action->text());
  return captions;
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void windowIsFixedAt750By478BelowTheMenuBar() {
    WindowFixture f;
    QWidget* client = f.window->centralWidget();
    QCOMPARE(client->size(), QSize(750, 478));
    QCOMPARE(client->y(), f.window->menuBar()->height());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.window->windowTitle(), QString("Editor for Quarrion - Untitled"));
    // The distance is the sum of the horizontal and vertical offsets: 3 across and 5 down gives 8
    // and passes, 4 and 5 fails.
    const QPoint offCentre = f.window->geometry().center() - f.window->screen()->availableGeometry().center();
    QVERIFY(offCentre.manhattanLength() <= 8);  // centred but for the window frame's margins
  }

  void regionsLieWhereTheAuthorExpectsThem() {
    WindowFixture f;
    // Rectangles are x, y, width and height relative to the parent. The right column stacks with
    // small gaps: the selector ends at 51 + 122 = 173 and the next panel starts at 174. The status
    // line and the lowest panel both end at 475, inside the 478 of the client area.
    const std::vector<std::pair<QFrame*, QRect>> regions{
        {f.window->palette(), {2, 1, 746, 46}},
        {f.window->statusLine(), {1, 454, 615, 21}},
        {f.window->levelSelector(), {617, 51, 131, 122}},
        {f.window->levelParameters(), {617, 174, 131, 179}},
        {f.window->setParameters(), {617, 355, 131, 120}},
    };
    for (const auto& [frame, geometry] : regions) {
      QCOMPARE(frame->geometry(), geometry);
      QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    }
    QCOMPARE(f.window->grid()->geometry(), QRect(0, 48, 615, 401));
    // A frame would take pixels from the viewport, whose cells are expected to start at its very
    // corner.
    QCOMPARE(f.window->grid()->frameShape(), QFrame::NoFrame);
  }

  void paletteHasTwelveFlatButtonsWithTheirNames() {
    WindowFixture f;
    // The number is the button's left edge; top and size are the same for all twelve.
    const std::vector<std::tuple<int, Element, QString>> buttons{
        {5, Element::Hole, "hole"},       {44, Element::Sand, "sand"},
        {85, Element::Granite, "granite"}, {125, Element::Wall, "wall"},
        {165, Element::Stone, "stone"},   {205, Element::Diamond, "diamond"},
        {246, Element::HeapOfDiamond, "heap of diamond"}, {287, Element::HeapOfHole, "heap of hole"},
        {326, Element::Lava, "lava"},     {366, Element::MagicWall, "magic wall"},
        {667, Element::Tobbin, "Tobbin"}, {705, Element::Exit, "exit"},
    };
    for (const auto& [x, element, name] : buttons) {
      QToolButton* button = f.window->palette()->ButtonOf(element);
      QCOMPARE(button->geometry(), QRect(x, 4, 36, 36));
      QCOMPARE(button->toolTip(), name);
      QVERIFY(button->autoRaise());
      // Hole is the element chosen at the start, so its button alone is down.
      QCOMPARE(button->isChecked(), element == Element::Hole);
      // Asks for the icon at 32 by 32 and compares it pixel by pixel, so a scaled or altered
      // picture fails.
      QCOMPARE(button->icon().pixmap(32, 32).toImage(), f.window->pictures().Of(element).toImage());
    }
  }

  void levelButtonsFiveARowWithTheCurrentInWhite() {
    WindowFixture f;
    // Samples the corners of the layout instead of all buttons. The pitch is 24 pixels both ways:
    // button 5 is at 6 + 4 * 24 = 102, and button 20, last in the fourth row, is at 19 + 3 * 24 =
    // 91.
    const std::vector<std::pair<int, QPoint>> buttons{{1, {6, 19}}, {5, {102, 19}}, {6, {6, 43}}, {20, {102, 91}}};
    for (const auto& [n, at] : buttons) {
      QToolButton* button = f.window->levelSelector()->ButtonOf(n);
      QCOMPARE(button->geometry(), QRect(at, QSize(23, 22)));
      QCOMPARE(button->text(), QString::number(n));
      QVERIFY(button->font().bold());
      QCOMPARE(button->font().pixelSize(), 13);
      QCOMPARE(button->palette().color(QPalette::ButtonText), n == 1 ? QColor(Qt::white) : QColor(Qt::red));
    }
  }

  void labelsHaveTheirTextsFontsAndColours() {
    WindowFixture f;
    // One expected label: its parent, its text, its place in that parent, the font's pixel size
    // and weight, and the text colour.
    struct Row {
      QWidget* parent;
      QString text;
      QPoint at;
      int pixels;
      bool bold;
      QColor colour;
    };
    QWidget* status = f.window->statusLine();
    QWidget* level = f.window->levelParameters();
    QWidget* set = f.window->setParameters();
    // The texts must be unique within their parent, as they are the search key. The two positions
    // in the status line differ only in the spaces around "=", which is enough for LabelIn to tell
    // them apart.
    const std::vector<Row> rows{
        {f.window->levelSelector(), "Edit levels:", {5, 2}, 13, false, Qt::blue},
        {level, "level parameters:", {5, 2}, 13, false, Qt::blue},
        {level, "Name:", {9, 20}, 11, true, Qt::black},
        {level, "Minimum diamond", {6, 58}, 11, true, Qt::black},
        {level, "Cost:", {7, 93}, 11, true, Qt::black},
        {level, "Cost bonus:", {7, 116}, 11, true, Qt::black},
        {level, "Time:", {9, 139}, 11, true, Qt::black},
        {set, "levels parameters:", {5, 2}, 13, false, Qt::blue},
        {set, "thumbnail sketch:", {9, 20}, 11, true, Qt::black},
        {set, "authorship:", {6, 76}, 11, true, Qt::black},
        {status, "Select position:", {5, 3}, 12, false, Qt::black},
        {status, "x = 0, y = 0", {95, 3}, 12, false, Qt::blue},
        {status, "Mouse position:", {169, 3}, 12, false, Qt::black},
        {status, "x=0, y=0", {256, 3}, 12, false, Qt::blue},
        {status, "Levels:", {329, 3}, 12, false, Qt::black},
        {status, "1", {370, 3}, 12, false, Qt::blue},
        {status, "Element:", {393, 3}, 12, false, Qt::black},
        {status, "hole", {447, 3}, 12, false, Qt::blue},
    };
    for (const Row& row : rows) {
      QLabel* label = LabelIn(row.parent, row.text);
      // Ends the test with the missing text when no label has it; the lines below use the pointer.
      QVERIFY2(label, qPrintable(row.text));
      // The status line's texts may move right a little, so that no value reaches the next caption.
      const int shift = row.parent == status ? label->x() - row.at.x() : 0;
      // Outside the status line the shift is 0 and this holds at once. For a status label expected
      // at x = 95, a label at 101 gives 6 and passes, while one at 94 gives -1 and fails.
      QVERIFY2(shift >= 0 && shift <= 12, qPrintable(row.text + " moved by " + QString::number(shift)));
      // For status labels the shift already absorbs the horizontal difference, so here only their
      // y is really compared.
      QCOMPARE(label->pos(), row.at + QPoint(shift, 0));
      QCOMPARE(label->font().pixelSize(), row.pixels);
      QCOMPARE(label->font().bold(), row.bold);
      QCOMPARE(label->palette().color(QPalette::WindowText), row.colour);
      // The text must fit its label unless it wraps; otherwise its end would be cut off.
      QVERIFY2(label->width() >= label->sizeHint().width() || label->wordWrap(), qPrintable(row.text));
    }
    // The width check above lets a wrapping label through, so this one's size is compared exactly.
    // The loop has already shown that the label exists.
    QCOMPARE(LabelIn(level, "Minimum diamond")->size(), QSize(64, 27));
  }

  void fieldsHaveTheirPlacesLimitsAndFirstValues() {
    WindowFixture f;
    LevelParametersPanel* level = f.window->levelParameters();
    SetParametersPanel* set = f.window->setParameters();
    // The number after the rectangle is the longest text the field accepts, in characters.
    const std::vector<std::tuple<QLineEdit*, QRect, int, QString>> texts{
        {level->nameField(), {4, 35, 121, 21}, 20, "NONAME1"},
        {set->descriptionField(), {4, 35, 121, 21}, 30, "This levels..."},
        {set->authorField(), {2, 91, 121, 21}, 30, "Created this levels by ..."},
    };
    for (const auto& [field, geometry, limit, text] : texts) {
      QCOMPARE(field->geometry(), geometry);
      QCOMPARE(field->maxLength(), limit);
      QCOMPARE(field->text(), text);
    }
    // After the rectangle come minimum, maximum, step and first value. Time runs from 20 to 250 in
    // steps of 5, and 250 is reached exactly after 46 steps. The first value is the minimum in all
    // four rows.
    const std::vector<std::tuple<NumberField, QRect, int, int, int, int>> numbers{
        {NumberField::Required, {76, 62, 51, 22}, 1, 99, 1, 1},
        {NumberField::Cost, {76, 85, 51, 22}, 1, 25, 1, 1},
        {NumberField::CostBonus, {76, 107, 51, 22}, 1, 30, 1, 1},
        {NumberField::Time, {76, 130, 51, 22}, 20, 250, 5, 20},
    };
    for (const auto& [field, geometry, minimum, maximum, step, value] : numbers) {
      NumberBox* box = level->numberBox(field);
      QCOMPARE(box->geometry(), geometry);
      QCOMPARE(box->minimum(), minimum);
      QCOMPARE(box->maximum(), maximum);
      QCOMPARE(box->singleStep(), step);
      QCOMPARE(box->value(), value);
    }
  }

  void menusListTheirItemsInOrder() {
    WindowFixture f;
    QStringList titles;
    std::vector<QStringList> menus;
    for (QAction* action : f.window->menuBar()->actions()) {
      titles << action->text();
      // Filled in step with the titles, so menus[i] belongs to titles[i]. CaptionsOf reads the
      // menu without a null check, so each entry of the bar must open a menu.
      menus.push_back(CaptionsOf(action->menu()));
    }
    // Has to come before the indexed checks: a failed comparison leaves the function, so menus[0]
    // to menus[4] are read only when there are five.
    QCOMPARE(titles, QStringList({"File", "Edit", "Tools", "Help", "View"}));
    // The shortcut is part of the caption text, so the number of spaces counts as well, here and
    // in the lists below.
    QCOMPARE(menus[0], QStringList({"New levels     Ctrl+F5", "Load levels     Ctrl+F3", "Save levels     Ctrl+F2",
                                    "Save levels as...", "-", "Load and insert level", "Save current level as...",
                                    "-", "Exit     Alt+X"}));
    QCOMPARE(menus[1], QStringList({"Copy selected     Ctrl+C", "Paste           Ctrl+V", "-",
                                    "Paste selected HOLE     Ctrl+H", "Paste selected SAND     Ctrl+S",
                                    "Paste selected random STONE (50%)     Ctrl+5 ",
                                    "Paste selected random STONE (25%)      Ctrl+2",
                                    "Paste selected random STONE (10%)      Ctrl+1", "-", "Copy all level     Ctrl+A",
                                    "Clear level     Ctrl+Delete", "-", "Undo     Ctrl+Z"}));
    QCOMPARE(menus[2], QStringList({"Verifycation level     Ctrl+F8", "Verifycation all levels     F8",
                                    "Find a solution     Ctrl+F9", "Test current level    F9"}));
    QCOMPARE(menus[3], QStringList({"About"}));
    QCOMPARE(menus[4], QStringList({"Whole level overview     F4"}));
    QVERIFY(f.window->action("Overview1")->isCheckable() && !f.window->action("Overview1")->isChecked());
    QCOMPARE(CaptionsOf(f.window->popUpMenu()),
             QStringList({"Inser Hole", "Insert Sand", "Insert Granite", "Insert Wall", "Insert Stone",
                          "Insert Diamond", "Insert Heap of diamond", "Insert Heap of hole", "Insert Lava",
                          "Insert Magic wall", "Insert Exit", "Insert Tobbin"}));
    // Matches the key test, where Ctrl+F2 does nothing on a new document.
    QVERIFY(!f.window->action("Savelevels1")->isEnabled());
  }

  void gridShowsTheLevelInCrispPicturesWithTheCurrentCellInRed() {
    WindowFixture f;
    // Cell (1, 1) is not the current cell, so the red outline does not cover its picture.
    f.document().InsertElement({1, 1}, Element::Diamond);
    const QImage shot = f.grid().viewport()->grab().toImage();
    // QImage comparison also fails on differing formats, so the picture takes the format of the
    // screenshot first.
    const QImage diamond = f.window->pictures().Of(Element::Diamond).toImage().convertToFormat(shot.format());
    // Cell (1, 1) starts after one cell and one line in each direction, pixel for pixel.
    QCOMPARE(shot.copy(33, 33, 32, 32), diamond);
    QCOMPARE(shot.pixelColor(0, 16), QColor(Qt::red));  // outline of the current cell (0, 0)
    // Cells are 32 pixels wide with a line of 1 between them, so cell (1, 1) covers 33 to 64.
    // Columns 32 and 65 are the lines on either side of it, and row 32 is the line above.
    for (const QPoint line : {QPoint(32, 40), QPoint(65, 40), QPoint(40, 32)}) {
      QCOMPARE(shot.pixelColor(line), shot.pixelColor(32, 32));
      // The line must stand out from the picture's corner pixel, or a picture drawn over the line
      // could pass unnoticed.
      QVERIFY(shot.pixelColor(line) != diamond.pixelColor(0, 0));
    }
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
