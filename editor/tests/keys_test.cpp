// SPDX-License-Identifier: GPL-3.0-or-later
// The key handler: every key with exactly its modifiers, real key events sent to whatever has the
// focus, and silence while the author types into a field.
#include <QSpinBox>
#include <QTest>

#include "editor/palette_bar.h"
#include "editor/parameter_panels.h"
#include "editor/tests/window_fixture.h"

using namespace quarrion;
using namespace quarrion::editor;

// Sends key presses to a shown editor window and compares the level's cells, the undo snapshot,
// the recorded dialogs and the program starts with what is expected. The placing keys run from a
// table of rows; the border, the commands and the text fields have test functions of their own. A
// test function builds a new WindowFixture, so no state passes from one to the next. Keys go to
// the focused widget, so where the focus lies decides whether a key edits the level or a field.
// The two metatype declarations let elements and modifiers be columns of the table.
Q_DECLARE_METATYPE(quarrion::Element)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// Lies off the border and holds sand in a new document, which the field test relies on when it
// expects Sand untouched.
constexpr QPoint kInner{5, 5};

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs the function of the same name without _data once for each row here. A row whose
  // expected element equals its start says that the key must do nothing.
  void placeKeysPutTheirElementInTheCurrentCell_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Element>("expected");  // what the cell holds after the key
    QTest::addColumn<Element>("start");
    // Has the column's exact flags type. A bare enumerator such as Qt::ShiftModifier is a
    // different type and would not fit the column, hence the explicit conversions below.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("H") << int(Qt::Key_H) << none << Element::Hole << Element::Wall;
    QTest::newRow("S") << int(Qt::Key_S) << none << Element::Sand << Element::Wall;
    QTest::newRow("G") << int(Qt::Key_G) << none << Element::Granite << Element::Wall;
    QTest::newRow("L") << int(Qt::Key_L) << none << Element::Lava << Element::Wall;
    // Starts from lava, since a wall placed on a wall would not show.
    QTest::newRow("W") << int(Qt::Key_W) << none << Element::Wall << Element::Lava;
    QTest::newRow("8") << int(Qt::Key_8) << none << Element::Stone << Element::Wall;
    QTest::newRow("D") << int(Qt::Key_D) << none << Element::Diamond << Element::Wall;
    QTest::newRow("P") << int(Qt::Key_P) << none << Element::HeapOfDiamond << Element::Wall;
    QTest::newRow("O") << int(Qt::Key_O) << none << Element::HeapOfHole << Element::Wall;
    QTest::newRow("M") << int(Qt::Key_M) << none << Element::MagicWall << Element::Wall;
    QTest::newRow("E") << int(Qt::Key_E) << none << Element::Exit << Element::Wall;
    QTest::newRow("B") << int(Qt::Key_B) << none << Element::Tobbin << Element::Wall;
    QTest::newRow("Enter places the palette's stone") << int(Qt::Key_Return) << none << Element::Stone << Element::Wall;
    QTest::newRow("Shift+H") << int(Qt::Key_H) << Qt::KeyboardModifiers(Qt::ShiftModifier) << Element::Wall << Element::Wall;
    QTest::newRow("Alt+S") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::AltModifier) << Element::Wall << Element::Wall;
    QTest::newRow("Ctrl+Alt+H") << int(Qt::Key_H) << (Qt::ControlModifier | Qt::AltModifier) << Element::Wall << Element::Wall;
    QTest::newRow("keypad 8") << int(Qt::Key_8) << Qt::KeyboardModifiers(Qt::KeypadModifier) << Element::Wall << Element::Wall;
  }
  void placeKeysPutTheirElementInTheCurrentCell() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Element, expected);
    QFETCH(Element, start);
    WindowFixture f;
    // A new window has the hole button checked, so the Enter row gets Stone only through this
    // click. The letter rows show that they ignore the palette's choice.
    f.window->palette()->ButtonOf(Element::Stone)->click();
    // Must leave no undo snapshot itself, or the last check would fail for the rows that expect no
    // change.
    f.document().InsertElement({kInner.x(), kInner.y()}, start);
    f.grid().SetCurrentCell(kInner);
    f.Key(key, modifiers);
    QCOMPARE(f.Cell(kInner.x(), kInner.y()), expected);
    // H over a wall must leave a snapshot; Shift+H, which changes nothing, must not.
    QCOMPARE(f.document().hasUndoSnapshot(), expected != start);
  }

  void placeKeysLeaveTheBorderAlone() {
    WindowFixture f;
    f.grid().SetCurrentCell({0, 7});
    for (const int key : {Qt::Key_H, Qt::Key_B, Qt::Key_Return}) f.Key(key);
    QCOMPARE(f.Cell(0, 7), Element::Granite);
    QVERIFY(!f.document().hasUndoSnapshot());
  }

  void commandKeysRunTheirCommands() {
    WindowFixture f;
    f.grid().SetCurrentCell({3, 3});
    // Gives the undo below something to take back: the cell goes from sand to diamond and back to
    // sand.
    f.Key(Qt::Key_D);
    f.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // not Undo
    QCOMPARE(f.Cell(3, 3), Element::Diamond);
    f.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.Cell(3, 3), Element::Sand);

    f.Key(Qt::Key_F2, Qt::ControlModifier);  // "Save levels" is disabled on a new document
    QVERIFY(f.dialogs.shown.empty() && f.dialogs.asked.empty());

    f.Key(Qt::Key_F8, Qt::ControlModifier);
    f.Key(Qt::Key_F8);
    f.Key(Qt::Key_F9);
    // One message from each of the three keys, as a new level has no exit.
    QCOMPARE(f.dialogs.shown.size(), 3u);
    for (const Message& message : f.dialogs.shown) {
      QCOMPARE(message.text, std::string("Exit not found"));
      QCOMPARE(message.caption, std::string("Error level1"));
    }
    QVERIFY(f.shell.starts.empty());

    f.Key(Qt::Key_F5, Qt::ControlModifier);  // asks first; the script cancels
    QCOMPARE(f.dialogs.shown.back().text, std::string("Current level not saved. Continue?"));
    // The scripted file list is empty, so this dialog is recorded and then cancelled.
    f.Key(Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(f.dialogs.asked.size(), 1u);
    QCOMPARE(f.dialogs.asked[0].pattern, std::string("*.lvl"));

    // Comes last because it closes the window.
    f.Key(Qt::Key_X, Qt::AltModifier);
    QVERIFY(!f.window->isVisible());
  }

  void fieldsTakeEveryKeyWhileFocused() {
    WindowFixture f;
    f.grid().SetCurrentCell(kInner);
    LevelParametersPanel* level = f.window->levelParameters();
    level->nameField()->setFocus();
    // Moves the cursor behind NONAME1, so that the typed text is appended.
    level->nameField()->end(false);
    f.Type("HSB8");
    for (const int key : {Qt::Key_F9, Qt::Key_F8}) f.Key(key);
    f.Key(Qt::Key_X, Qt::AltModifier);
    QCOMPARE(level->nameField()->text(), QString("NONAME1HSB8x"));  // Alt+X typed an x, as a field does
    QCOMPARE(f.document().fields().name, std::string("NONAME1HSB8x"));

    f.window->setParameters()->authorField()->setFocus();
    f.Type("BEG");
    NumberBox* time = level->numberBox(NumberField::Time);
    time->setFocus();
    f.Key(Qt::Key_8);
    f.Key(Qt::Key_Return);

    QCOMPARE(f.Cell(kInner.x(), kInner.y()), Element::Sand);
    QVERIFY(f.dialogs.shown.empty());
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.document().hasUndoSnapshot());

    // With the focus back on the grid the same cell takes a key again, so the silence above came
    // from the focus.
    f.grid().setFocus();
    f.Key(Qt::Key_B);
    QCOMPARE(f.Cell(kInner.x(), kInner.y()), Element::Tobbin);
  }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
