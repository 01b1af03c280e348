// SPDX-License-Identifier: GPL-3.0-or-later
// The level selector and the parameter fields: what is typed, what is stored, and when.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "common/level_file.h"
#include "editor/level_selector.h"
#include "editor/palette_bar.h"
#include "editor/parameter_panels.h"
#include "editor/status_line.h"
#include "editor/tests/window_fixture.h"

using namespace quarrion;
using namespace quarrion::editor;

// Three states are told apart here: the text in a field, the fields being edited, read with
// fields(), and the stored record of a level, read with level(n).
class FieldsTest : public QObject {
  Q_OBJECT

 private:
  // Replaces a field's text by keys alone, so that its validator and its limits apply as they do
  // for a user. The focus comes first, since the keys after it name no widget. An empty text
  // leaves the field empty.
  static void Retype(WindowFixture& f, QWidget* field, const QString& text) {
    field->setFocus();
    f.Key(Qt::Key_A, Qt::ControlModifier);
    f.Key(Qt::Key_Delete);
    f.Type(text);
  }
  // A real mouse click and not a call, so that whatever a click does to the focus is part of the
  // test.
  static void ClickLevel(WindowFixture& f, int n) {
    QTest::mouseClick(f.window->levelSelector()->ButtonOf(n), Qt::LeftButton);
  }

 private slots:
  void numbersClampToTheirRangesBeforeTheyAreStored() {
    struct Row {
      NumberField field;
      QString typed;
      int stored;
    };
    // Time is held to 20 to 250, so "300" becomes 250, while "0" and an empty box become 20. A
    // time of 23 is kept although the arrows step by five.
    const std::vector<Row> rows{
        {NumberField::Time, "23", 23},   {NumberField::Time, "300", 250}, {NumberField::Time, "0", 20},
        {NumberField::Time, "", 20},     {NumberField::Cost, "26", 25},   {NumberField::CostBonus, "30", 30},
        {NumberField::Required, "0", 1}, {NumberField::Required, "99", 99},
    };
    // The rows share one window, so each starts from what the row before it stored: the "0" for
    // Time is typed over 250.
    WindowFixture f;
    for (const Row& row : rows) {
      NumberBox* box = f.window->levelParameters()->numberBox(row.field);
      Retype(f, box, row.typed);
      // The level button takes no focus, so the box still holds the typed text when it is stored.
      ClickLevel(f, 2);
      // Leaving level 1 is what stores its fields, so its record is read after the switch.
      const LevelFields stored = FieldsOf(f.document().level(1));
      QVERIFY2(stored[row.field] == row.stored, qPrintable(row.typed));
      // Coming back refills the box from the record, which must show the clamped number and not
      // the typed text. It also puts level 1 in place for the next row.
      ClickLevel(f, 1);
      QCOMPARE(box->value(), row.stored);
      QCOMPARE(box->text(), QString::number(row.stored));
    }
  }

  void aNumberOutOfRangeIsReplacedWhenTheFieldLosesTheFocus() {
    WindowFixture f;
    NumberBox* time = f.window->levelParameters()->numberBox(NumberField::Time);
    Retype(f, time, "300");
    // While the box has the focus the typed text stands, even out of range; otherwise a user could
    // not type through a passing value.
    QCOMPARE(time->text(), QString("300"));
    f.grid().setFocus();
    QCOMPARE(time->text(), QString("250"));
    QCOMPARE(f.document().fields().time, 250);
  }

  void timeStepsByFiveButKeepsATypedValue() {
    WindowFixture f;
    NumberBox* time = f.window->levelParameters()->numberBox(NumberField::Time);
    time->setFocus();
    f.Key(Qt::Key_Up);
    // A new level's time is 20, so the first step gives 25 and the second 30.
    QCOMPARE(time->value(), 25);
    f.Key(Qt::Key_Up);
    QCOMPARE(f.document().fields().time, 30);
    // 23 is not a multiple of five and must not be rounded to 20 or 25 when the focus leaves.
    Retype(f, time, "23");
    f.grid().setFocus();
    QCOMPARE(f.document().fields().time, 23);
  }

  void eachLevelKeepsItsOwnNameAcrossSwitches() {
    WindowFixture f;
    QLineEdit* name = f.window->levelParameters()->nameField();
    ClickLevel(f, 3);
    Retype(f, name, "Crystal maze");
    ClickLevel(f, 3);  // the current level's button changes nothing
    // The field already shows "Crystal maze", but the record still has the old name: only a switch
    // to another level stores it.
    QCOMPARE(f.document().level(3).name, std::string("NONAME3"));
    ClickLevel(f, 4);
    QCOMPARE(name->text(), QString("NONAME4"));
    QCOMPARE(f.window->statusLine()->level(), QString("4"));
    // The current level's number is white and the others' are red, so both buttons are checked
    // after the switch.
    QCOMPARE(f.window->levelSelector()->ButtonOf(4)->palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(f.window->levelSelector()->ButtonOf(3)->palette().color(QPalette::ButtonText), QColor(Qt::red));
    ClickLevel(f, 3);
    QCOMPARE(name->text(), QString("Crystal maze"));
    QCOMPARE(f.document().level(3).name, std::string("Crystal maze"));
  }

  void loadingASetShowsTheLoadedCurrentLevelAndTexts() {
    WindowFixture f("load-set");
    LevelSet set = NewLevelSet();
    // The array counts from 0 and the levels from 1, so index 11 is level 12.
    set.levels[11].name = "Twelve";
    set.levels[11].time = 150;
    set.levels[11].at(9, 9) = Element::Lava;
    set.description = "Twelve lava caves";
    const std::filesystem::path file = f.folder / "lava.lvl";
    // The save gives back an error, if there is one, so an empty result means success.
    QVERIFY(!SaveLevelSetFile(file, set));
    // Level 12 is made current before the load, because loading keeps the current level number and
    // shows that level of the new set.
    ClickLevel(f, 12);
    // Queued before the key is pressed, as the load command asks the fixture's dialogs for a file
    // at once.
    f.dialogs.files.push_back(file);
    f.Key(Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(f.document().currentLevel(), 12);
    QCOMPARE(f.window->levelParameters()->nameField()->text(), QString("Twelve"));
    QCOMPARE(f.window->levelParameters()->numberBox(NumberField::Time)->value(), 150);
    // The description comes back from the file padded with blanks to 30 characters: 17 of text and
    // 13 blanks.
    QCOMPARE(f.window->setParameters()->descriptionField()->text(), QString("Twelve lava caves").leftJustified(30));
    QCOMPARE(f.window->windowTitle(), QString("Editor for Quarrion - lava"));
    QVERIFY(f.window->action("Savelevels1")->isEnabled());
    QCOMPARE(f.Cell(9, 9), Element::Lava);
    // Comparing two QImages also compares their pixel formats, so the picture is converted to the
    // format of the grabbed one.
    QCOMPARE(f.window->grid()->viewport()->grab().toImage().copy(f.grid().CellRect({9, 9})),
             f.window->pictures().Of(Element::Lava).toImage().convertToFormat(QImage::Format_RGB32));
  }

  void newLevelsShowsLevelOneWithTheHoleSelected() {
    WindowFixture f;
    // Moves the level, the element and the author away from their starting values, so that the
    // checks below cannot pass on a window that did nothing.
    ClickLevel(f, 7);
    f.window->palette()->ButtonOf(Element::Lava)->click();
    Retype(f, f.window->setParameters()->authorField(), "Someone");
    // The command asks before it discards the set; the answer has to be waiting when it does.
    f.dialogs.answers.push_back(MessageAnswer::Ok);
    f.window->action("Newlevels1")->trigger();
    QCOMPARE(f.window->statusLine()->level(), QString("1"));
    QCOMPARE(f.window->statusLine()->element(), QString("hole"));
    QVERIFY(f.window->palette()->ButtonOf(Element::Hole)->isChecked());
    QCOMPARE(f.window->levelSelector()->ButtonOf(1)->palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(f.window->levelSelector()->ButtonOf(7)->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(f.window->levelParameters()->nameField()->text(), QString("NONAME1"));
    QCOMPARE(f.window->setParameters()->authorField()->text(), QString("Created this levels by ..."));
    QCOMPARE(f.window->windowTitle(), QString("Editor for Quarrion - Untitled"));
  }

  void textFieldsTakeOnlyWhatTheFilesCanStore() {
    WindowFixture f;
    QLineEdit* name = f.window->levelParameters()->nameField();
    Retype(f, name, "Tobbin's 1st cave, deep down");
    QCOMPARE(name->text(), QString("Tobbin's 1st cave, d"));  // 20 characters at most
    Retype(f, name, QString::fromUtf8("Caf\u00e9 \u00bd"));
    // The accented letter and the fraction are dropped one by one while the rest is kept,
    // including the blank between them.
    QCOMPARE(name->text(), QString("Caf "));
    QCOMPARE(f.document().fields().name, std::string("Caf "));

    QLineEdit* author = f.window->setParameters()->authorField();
    Retype(f, author, "");
    QGuiApplication::clipboard()->setText(QString("A very long author name that runs on"));
    author->paste();
    // The pasted text has 36 characters, and the first 30 are kept: too long a paste is cut, not
    // refused.
    QCOMPARE(author->text().size(), 30);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("tab\there"));
    Retype(f, author, "x");
    author->paste();
    // A paste with a tab in it is refused whole, so not even its printable letters are added to
    // the "x".
    QCOMPARE(author->text(), QString("x"));
    QCOMPARE(f.document().author(), std::string("x"));
    Retype(f, f.window->setParameters()->descriptionField(), "Twenty caves");
    QCOMPARE(f.document().description(), std::string("Twenty caves"));
  }
};

QTEST_MAIN(FieldsTest)
#include "fields_test.moc"
