// SPDX-License-Identifier: GPL-3.0-or-later
// The editing and file commands as an author reaches them in the window: the selection made with
// the arrow keys, the commands' keys and menu items, and files chosen in the (scripted) dialogs.
#include <QTest>

#include "common/atomic_file.h"
#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "editor/document/recovery_copy.h"
#include "editor/level_selector.h"
#include "editor/parameter_panels.h"
#include "editor/tests/window_fixture.h"

using namespace quarrion;
using namespace quarrion::editor;

namespace {

namespace fs = std::filesystem;

// Moves the current cell from wherever it is with plain arrows, then grows the selection with
// Shift+arrows by (width - 1, height - 1).
void SelectWithKeys(WindowFixture& f, QPoint from, QSize size = {1, 1}) {
  // Both distances are measured from this one reading: from (5, 2) to (37, 17) takes 32 presses of
  // Right and 15 of Down.
  const QPoint current = f.grid().currentCell();
  // The sign of the step count picks the key, and zero presses nothing, so the default size of 1
  // by 1 sends no Shift+arrow.
  const auto press = [&f](int steps, Qt::Key more, Qt::Key less, Qt::KeyboardModifiers modifiers) {
    for (int i = 0; i < std::abs(steps); ++i) f.Key(steps > 0 ? more : less, modifiers);
  };
  press(from.x() - current.x(), Qt::Key_Right, Qt::Key_Left, Qt::NoModifier);
  press(from.y() - current.y(), Qt::Key_Down, Qt::Key_Up, Qt::NoModifier);
  press(size.width() - 1, Qt::Key_Right, Qt::Key_Left, Qt::ShiftModifier);
  press(size.height() - 1, Qt::Key_Down, Qt::Key_Up, Qt::ShiftModifier);
}

bool BorderIsGranite(WindowFixture& f) {
  for (int x = 0; x < kCaveWidth; ++x) {
    for (int y = 0; y < kCaveHeight; ++y) {
      if (!IsInner(x, y) && f.Cell(x, y) != Element::Granite) return false;
    }
  }
  return true;
}

// Leaves out the outermost row and column on each side. A cave filled with one element gives 38 *
// 18 = 684, the total the fill test compares with.
int InnerCount(WindowFixture& f, Element element) {
  int count = 0;
  for (int x = 1; x < kCaveWidth - 1; ++x) {
    for (int y = 1; y < kCaveHeight - 1; ++y) count += f.Cell(x, y) == element;
  }
  return count;
}

// Every level gets an exit at (2, 1) and Tobbin at (1, 1), so that every check passes.
void MakeAllPlayable(WindowFixture& f) {
  // Counts down so that level 1 is the current one afterwards; the round-trip test then sets that
  // level's name.
  for (int n = kLevelsPerSet; n >= 1; --n) {
    f.document().SwitchToLevel(n);
    f.document().InsertElement({2, 1}, Element::Exit);
    f.document().InsertElement({1, 1}, Element::Tobbin);
  }
}

fs::path WritePlain(const fs::path& path, LineList lines) {
  // A returned error counts as true here. It only warns, and the path is returned either way so
  // that the call can stand inside a table of cases.
  if (SaveEncoded(path, std::move(lines))) qWarning("could not write %s", path.c_str());
  return path;
}

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void pasteLandsAtTheCurrentCellClippedToTheInnerArea() {
    WindowFixture f;
    const std::vector<std::pair<QPoint, Element>> block{
        {{5, 2}, Element::Diamond}, {{6, 2}, Element::Stone}, {{7, 2}, Element::Wall},
        {{5, 3}, Element::Lava},    {{6, 3}, Element::Exit},  {{7, 3}, Element::MagicWall}};
    for (const auto& [cell, element] : block) f.document().InsertElement({cell.x(), cell.y()}, element);
    SelectWithKeys(f, {5, 2}, {3, 2});
    f.Key(Qt::Key_C, Qt::ControlModifier);
    SelectWithKeys(f, {37, 17});
    f.Key(Qt::Key_V, Qt::ControlModifier);
    // The copied block is 3 by 2, but from x = 37 only two columns fit before the border at x =
    // 39. The third column, Wall and MagicWall, must therefore be dropped instead of overwriting
    // granite.
    QCOMPARE(f.Cell(37, 17), Element::Diamond);
    QCOMPARE(f.Cell(38, 17), Element::Stone);
    QCOMPARE(f.Cell(37, 18), Element::Lava);
    QCOMPARE(f.Cell(38, 18), Element::Exit);
    QVERIFY(BorderIsGranite(f));

    // Copied on level 1, pasted on level 2 from its corner cell: the inner area becomes level 1's.
    f.Key(Qt::Key_A, Qt::ControlModifier);
    // No Ctrl+C follows Ctrl+A, so the comparison below holds only if Ctrl+A itself copied the
    // level; the earlier 3 by 2 block could not make the two levels equal.
    QTest::mouseClick(f.window->levelSelector()->ButtonOf(2), Qt::LeftButton);
    SelectWithKeys(f, {0, 0});
    f.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.document().level(2).cells, f.document().level(1).cells);
    // One undo has to take back the whole paste, down to a fresh level 2.
    f.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.document().level(2).cells, NewLevel(2).cells);
  }

  void fillsAndRandomStonesNeverTouchTheBorder() {
    WindowFixture f;
    f.document().InsertElement({10, 10}, Element::Diamond);
    // The selection takes in the border on purpose, so it is the commands that have to spare it.
    SelectWithKeys(f, {0, 0}, {kCaveWidth, kCaveHeight});
    for (int i = 0; i < 3; ++i) f.Key(Qt::Key_5, Qt::ControlModifier);
    QVERIFY(BorderIsGranite(f));
    QVERIFY(InnerCount(f, Element::Stone) > 0);
    // Stones may replace sand or the diamond, but the three kinds together must still fill the
    // whole inner area. Where the stones fall is random, so only totals and possible values can be
    // tested.
    QCOMPARE(InnerCount(f, Element::Stone) + InnerCount(f, Element::Sand) + InnerCount(f, Element::Diamond), 684);
    QVERIFY(f.Cell(10, 10) == Element::Diamond || f.Cell(10, 10) == Element::Stone);

    // Sand and Clear level end in the same picture, so a fill with holes comes before each of
    // them; otherwise the clear could do nothing and still pass.
    const std::vector<std::pair<QKeyCombination, Element>> fills{
        {Qt::ControlModifier | Qt::Key_H, Element::Hole},
        {Qt::ControlModifier | Qt::Key_S, Element::Sand},
        {Qt::ControlModifier | Qt::Key_H, Element::Hole},
        {Qt::ControlModifier | Qt::Key_Delete, Element::Sand},  // Clear level, whatever is selected
    };
    for (const auto& [keys, inner] : fills) {
      // Shrinks the selection to one cell first: a clear that kept to the selection would leave
      // 683 holes.
      if (keys.key() == Qt::Key_Delete) SelectWithKeys(f, {3, 3});
      f.Key(keys.key(), keys.keyboardModifiers());
      QCOMPARE(InnerCount(f, inner), 684);
      QVERIFY(BorderIsGranite(f));
    }
  }

  void filesOfTheWrongShapeLeaveTheDocumentAsItWas() {
    WindowFixture f("wrong-shape");
    LineList set = WriteLevelSet(NewLevelSet());
    LineList badNumber = set;
    // Spoils the second line of the third level's block. The number of lines stays right, so this
    // case gets past the shape test and expects a message naming the field instead.
    badNumber[kLevelBlockLines * 2 + 1] = "TIME=0x0 COST=01 COSTADD=01 JUVCVOT=01 ";
    const LineList single = WriteLevelBlock(NewLevel(1));
    struct Case {
      const char* what;
      bool asSet;  // Ctrl+F3, else "Load and insert level"
      fs::path file;
      QString message;  // the text shown, or a part of it
    };
    // The well-formed set has 440 lines, so dropping the last gives the 439 of the first case. The
    // missing files are paths that are never written.
    const std::vector<Case> cases{
        {"439 lines", true, WritePlain(f.folder / "short.lvl", LineList(set.begin(), set.end() - 1)),
         "Not support format!"},
        {"a single level as a set", true, WritePlain(f.folder / "one.lvl", single), "Not support format!"},
        {"a set as a single level", false, WritePlain(f.folder / "set.lv1", set), "Not support format!"},
        {"a bad number", true, WritePlain(f.folder / "bad.lvl", badNumber), "field TIME"},
        {"no such file", true, f.folder / "missing.lvl", "File not found"},
        {"no such single file", false, f.folder / "missing.lv1", "File not found"},
    };
    f.grid().setFocus();
    SelectWithKeys(f, {4, 4});
    // The wall is the mark that each case looks for afterwards: a load that replaced the level,
    // even partly, could wipe it out.
    f.Key(Qt::Key_W);
    QLineEdit* name = f.window->levelParameters()->nameField();
    for (const Case& c : cases) {
      // Cleared for each case so that the count of one below means this load's message and not an
      // earlier one.
      f.dialogs.shown.clear();
      f.dialogs.files.push_back(c.file);
      if (c.asSet) f.Key(Qt::Key_F3, Qt::ControlModifier);
      else f.window->action("Loadandinsertinsertlevel1")->trigger();
      QVERIFY2(f.dialogs.shown.size() == 1, c.what);
      QVERIFY2(QString::fromStdString(f.dialogs.shown[0].text).contains(c.message), c.what);
      QCOMPARE(f.dialogs.shown[0].caption, std::string("Error"));
      QCOMPARE(f.Cell(4, 4), Element::Wall);
      QCOMPARE(name->text(), QString("NONAME1"));
      QCOMPARE(f.window->windowTitle(), QString("Editor for Quarrion - Untitled"));
      QVERIFY(!f.window->action("Savelevels1")->isEnabled());
    }
  }

  void aSetSavedLoadedAndSavedAgainKeepsItsBytes() {
    WindowFixture f("round-trip");
    MakeAllPlayable(f);
    f.document().SetNameField("Round trip");
    // Chosen without an extension; the save has to add it, since the file is read back as
    // trip.lvl.
    f.dialogs.files.push_back(f.folder / "trip");
    f.window->action("Savelevelsas1")->trigger();
    const fs::path saved = f.folder / "trip.lvl";
    const Expected<std::string> first = ReadWholeFile(saved);
    QVERIFY(first.ok());
    f.dialogs.files.push_back(saved);
    f.grid().setFocus();
    f.Key(Qt::Key_F3, Qt::ControlModifier);
    // With the first file gone, the bytes read below can only come from the second save. No file
    // is queued for a dialog either, so Ctrl+F2 has to reuse the path that was loaded.
    fs::remove(saved);
    f.Key(Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(f.dialogs.shown.empty());
    const Expected<std::string> again = ReadWholeFile(saved);
    QVERIFY(again.ok());
    QVERIFY(*again == *first);
  }

  void verificationShowsTheFirstBrokenLevelOnly() {
    WindowFixture f;
    MakeAllPlayable(f);
    // Level 9 gets a second Tobbin and, after it, level 3 loses its exit to sand. Breaking the
    // later level first shows that the report does not follow the order of the edits.
    f.document().SwitchToLevel(9);
    f.document().InsertElement({5, 5}, Element::Tobbin);
    f.document().SwitchToLevel(3);
    f.document().InsertElement({2, 1}, Element::Sand);
    f.grid().setFocus();
    // F8 reports level 3 and says nothing of level 9. Ctrl+F8 looks at the current level alone: it
    // reports level 9 when that is selected, and finds no errors on level 4 although 3 and 9 are
    // still broken.
    f.Key(Qt::Key_F8);
    QTest::mouseClick(f.window->levelSelector()->ButtonOf(9), Qt::LeftButton);
    f.Key(Qt::Key_F8, Qt::ControlModifier);
    QTest::mouseClick(f.window->levelSelector()->ButtonOf(4), Qt::LeftButton);
    f.Key(Qt::Key_F8, Qt::ControlModifier);
    const std::vector<Message> expected{
        {"Exit not found", "Error level3", MessageIcon::Error, MessageButtons::Ok},
        {"Tobbin must be 1", "Error level9", MessageIcon::Error, MessageButtons::Ok},
        {"Errors not found!", "Ok!", MessageIcon::Information, MessageButtons::Ok},
    };
    QVERIFY(f.dialogs.shown == expected);
  }

  void testRunWritesTheTestFileBeforeItLooksForTheGame() {
    WindowFixture f("test-run");
    const fs::path testFile = f.folder / "~.lv1";
    f.grid().setFocus();
    SelectWithKeys(f, {1, 1});
    f.Key(Qt::Key_B);
    f.Key(Qt::Key_F9);  // no exit yet: the check stops it
    QVERIFY(!fs::exists(testFile));
    SelectWithKeys(f, {2, 1});
    f.Key(Qt::Key_E);
    // This time the check passes, and the run stops at the missing game. Finding the level in the
    // test file afterwards proves that it was written before the game was looked for.
    f.Key(Qt::Key_F9);
    QCOMPARE(f.dialogs.shown.size(), 2u);
    QCOMPARE(f.dialogs.shown[0].text, std::string("Exit not found"));
    QCOMPARE(f.dialogs.shown[1].text, std::string("Executable Quarrion not found"));
    const Expected<LevelRecord> written = LoadSingleLevelFile(testFile);
    QVERIFY(written.ok());
    QCOMPARE(written->at(2, 1), Element::Exit);
    QVERIFY(f.shell.starts.empty());
  }

  // The window keeps the recovery copy within two seconds of an edit and once more at close, and
  // closing still saves no document and asks nothing.
  void theRecoveryCopyFollowsEditsAndClosingAsksNothing() {
    WindowFixture f("recovery");
    const fs::path copy = f.folder / "data" / kRecoveryFileName;
    // With no copy from an earlier session there is nothing to offer, hence the false result and
    // no message.
    QVERIFY(!f.window->OfferRecoveryAndKeepCopies());
    QVERIFY(f.dialogs.shown.empty());
    // Waits longer than one check period, so that the missing file means a check found no change,
    // not that none has run yet.
    QTest::qWait(EditorWindow::kRecoveryCheckMs + 200);
    QVERIFY(!fs::exists(copy));  // nothing changed yet
    f.Click({5, 5});
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(copy), 2000);
    QLineEdit* name = f.window->levelParameters()->nameField();
    name->setFocus();
    name->selectAll();
    f.Type("Closing");
    // Closes straight after the typing, without waiting for a timed check, so the new name relies
    // on the copy written at close.
    QVERIFY(f.window->close());
    const Expected<LineList> lines = LoadDecoded(copy);
    QVERIFY(lines.ok());
    const Expected<RecoveredDocument> recovered = ReadRecoveryLines(*lines, copy.string());
    QVERIFY(recovered.ok());
    QCOMPARE(recovered->set.levels[0].at(5, 5), Element::Hole);
    QCOMPARE(recovered->set.levels[0].name, std::string("Closing"));
    QVERIFY(f.dialogs.shown.empty());
    // The iterator does not descend into subfolders, so it sees the files beside "data" and not
    // the recovery copy inside it.
    for (const fs::directory_entry& entry : fs::directory_iterator(f.folder)) {
      QVERIFY2(entry.path().extension() != ".lvl" && entry.path().extension() != ".lv1",
               qPrintable(QString::fromStdString(entry.path().string())));
    }
  }
};

// The fixture opens real widgets, which need the application object that QTEST_MAIN creates.
QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
