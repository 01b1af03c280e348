// SPDX-License-Identifier: GPL-3.0-or-later
// "Find a solution" on the real window offscreen, with the real level tool beside the editor.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <functional>

#include "editor/solution_search.h"
#include "window_fixture.h"

namespace quarrion::editor {
namespace {

// Runs `step` on the event loop every few milliseconds until it returns true.
void WhenReady(std::function<bool()> step) {
  // Lives on the heap because WhenReady returns before the first tick. The steps below capture
  // locals of their test by reference, so a step must return true before that test function ends.
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    // Deletion waits for the event loop, since the timer is still emitting its signal here.
    if (step()) timer->deleteLater();
  });
  timer->start();
}

// Tobbin, one diamond and the exit in a row of sand.
void PaintLevel(WindowFixture& f, bool sealExit) {
  f.document().InsertElement({1, 1}, Element::Tobbin);
  f.document().InsertElement({3, 1}, Element::Diamond);
  f.document().InsertElement({6, 1}, Element::Exit);
  if (sealExit) {
    // Walls in the exit so that no quickly found route can end the search before the cancel test
    // does.
    for (const CellPos wall : {CellPos{5, 1}, CellPos{7, 1}, CellPos{5, 2}, CellPos{6, 2}, CellPos{7, 2}})
      f.document().InsertElement(wall, Element::Granite);
  }
}

}  // namespace

// The tests that need to act during a search set up WhenReady before pressing Ctrl+F9, because
// that key press returns only once the dialogs it opened are closed.
class SolveTest : public QObject {
  Q_OBJECT

 private slots:
  void findsTheRouteOfAPaintedLevelAndPlaysIt() {
    WindowFixture f("solve-found");
    // Must follow the fixture, which empties the folder when made; that also clears a link left by
    // an earlier run.
    std::filesystem::create_symlink(QUARRLVL_PROGRAM, f.folder / "quarrlvl");
    std::filesystem::create_symlink(QUARRLVL_PROGRAM, f.folder / "Quarrgame");  // any program will do
    PaintLevel(f, false);
    QString progress;
    QString outcome;
    WhenReady([&] {
      // Read again at each tick, so it keeps the last progress text seen before the outcome box.
      if (auto* search = f.window->findChild<SolutionSearch*>()) progress = search->labelText();
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->objectName() != "SolutionOutcome") return false;
      outcome = box->text();
      box->findChild<QPushButton*>("PlayTheSolution")->click();
      return true;
    });
    f.Key(Qt::Key_F9, Qt::ControlModifier);
    QVERIFY2(outcome.startsWith("Solvable: the exit is reached in "), qPrintable(outcome));
    QVERIFY(outcome.endsWith(" time units left"));
    // A short search may end before a tick sees its first count, so the starting text is accepted
    // too.
    QVERIFY2(progress.startsWith("searching: ") || progress.startsWith("Starting"), qPrintable(progress));
    QVERIFY(f.dialogs.shown.empty());
    QCOMPARE(f.shell.starts.size(), 1u);
    const std::vector<std::string>& start = f.shell.starts[0];
    // The recording shell puts the program first, followed by three arguments.
    QCOMPARE(start.size(), 4u);
    QCOMPARE(start[1], std::string("--replay"));
    QCOMPARE(start[3], std::string("~.lv1"));
    QVERIFY(std::filesystem::exists(f.folder / "~.lv1"));
  }

  void cancelEndsTheSearchAtOnce() {
    WindowFixture f("solve-cancel");
    std::filesystem::create_symlink(QUARRLVL_PROGRAM, f.folder / "quarrlvl");
    PaintLevel(f, true);
    qint64 searchPid = 0;
    WhenReady([&] {
      auto* search = f.window->findChild<SolutionSearch*>();
      // Waits for a real progress text, so that Cancel meets a running process.
      if (!search || !search->labelText().startsWith("searching: ")) return false;
      // Read before the click, as QProcess reports 0 once the process has ended.
      searchPid = search->process().processId();
      search->findChild<QPushButton*>()->click();  // the dialog's one button: Cancel
      return true;
    });
    QElapsedTimer clock;
    clock.start();
    f.Key(Qt::Key_F9, Qt::ControlModifier);
    QVERIFY(searchPid > 0);
    QVERIFY2(clock.elapsed() < 10000, "Cancel waited for the search");
    // Signal 0 delivers nothing and only asks whether the process exists. An ended but unreaped
    // process would still give 0.
    QCOMPARE(::kill(static_cast<pid_t>(searchPid), 0), -1);  // the process is gone, and reaped
    QVERIFY(f.dialogs.shown.empty());
    QVERIFY(!QApplication::activeModalWidget());
  }

  void aLevelThatFailsItsCheckOrAMissingToolSaySoAndSearchNothing() {
    WindowFixture f("solve-refused");
    // Without an exit the check would complain about that instead of Tobbin.
    f.document().InsertElement({6, 1}, Element::Exit);
    f.Key(Qt::Key_F9, Qt::ControlModifier);  // no Tobbin yet
    QCOMPARE(f.dialogs.shown.size(), 1u);
    QCOMPARE(f.dialogs.shown[0].text, std::string("Tobbin must be 1"));
    PaintLevel(f, false);
    f.Key(Qt::Key_F9, Qt::ControlModifier);  // no quarrlvl beside the editor
    // The count includes the first refusal, so exactly one message is new.
    QCOMPARE(f.dialogs.shown.size(), 2u);
    QVERIFY2(f.dialogs.shown[1].text.find("quarrlvl cannot start") != std::string::npos,
             f.dialogs.shown[1].text.c_str());
  }
};

}  // namespace quarrion::editor

QTEST_MAIN(quarrion::editor::SolveTest)
#include "solve_test.moc"
