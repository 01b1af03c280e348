// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes, file dialogs and about box, answered as a user would answer them, and
// the real system shell and pictures, with paths of any bytes.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QAbstractItemView>
#include <QCompleter>
#include <QTimer>
#include <fstream>
#include <functional>

#include "editor/cell_pictures.h"
#include "editor/qt_system_shell.h"

#include "editor/about_box.h"
#include "editor/document/messages.h"
#include "editor/qt_dialogs.h"
#include "editor/tests/window_fixture.h"

using namespace quarrion;
using namespace quarrion::editor;

namespace {

// Runs `answer` on the first modal window that opens, from inside its event loop; a window that a
// failed check left open is closed, so that the test fails instead of hanging.
void WhenModalOpens(std::function<void(QWidget*)> answer) {
  // The dialog calls under test block in their own event loop, so an answer is armed before the
  // call and then polled for every 10 ms. Ticks that come before a modal window exists do nothing.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // Stopped before the answer runs, because an answer may spin the event loop itself, as
      // QTRY_VERIFY does, and another tick there would answer the same window twice.
      timer->stop();
      // Deleted later, since the timer is still delivering the timeout that runs this code.
      timer->deleteLater();
      // The answer may end the dialog and the window may be destroyed with it; the QPointer then
      // turns null and the window is not touched again.
      QPointer<QWidget> window(modal);
      answer(modal);
      // A failed QVERIFY or QCOMPARE returns from the answer alone, not from the test, so control
      // still arrives here with the window open and the call under test still blocked.
      if (window && window->isVisible()) window->close();
    }
  });
  timer->start(10);
}

// Answers a file dialog as a user does who types a name and presses Return. A failed check returns
// from this helper only; the caller's answer goes on.
void TypeFileNameAndAccept(QWidget* modal, const QString& name) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  QVERIFY(dialog);
  // The name field is found by the object name it has in Qt's own widget dialog. A native dialog
  // has no such child and would fail the next check.
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(edit);
  // The name is set whole, without key presses, so it does not set off the completer and Return
  // goes to the field rather than to a completion pop-up.
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Sends the move straight to the widget, at its local point (5, 5), so the real cursor stays where
// it is and cannot disturb the result.
void MovePointer(QWidget* widget) {
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

}  // namespace

// QTest runs the private slots one after another on one object. A slot that opens a dialog arms
// WhenModalOpens first, then makes the blocking call, then checks what came back.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxesShowTheirTextCaptionIconAndButtons() {
    // The buttons of a row must be listed in ascending enum value, because the box's own are
    // sorted before they are compared.
    struct Row {
      Message message;
      QMessageBox::Icon icon;
      QList<QMessageBox::StandardButton> buttons;
      QMessageBox::StandardButton defaultButton;
    };
    const std::vector<Row> rows{
        {AskDiscardMessage(), QMessageBox::Question, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Cancel},
        {ErrorMessage(kNotSupportFormatText), QMessageBox::Critical, {QMessageBox::Ok}, QMessageBox::Ok},
        {AllGoodMessage(), QMessageBox::Information, {QMessageBox::Ok}, QMessageBox::Ok},
    };
    QtDialogs dialogs;
    for (const Row& row : rows) {
      // The row can be captured by reference: ShowMessage returns only after the box is answered,
      // while the row is still in scope.
      WhenModalOpens([&row](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->text().toStdString(), row.message.text);
        QCOMPARE(box->windowTitle().toStdString(), row.message.caption);
        QCOMPARE(box->icon(), row.icon);
        QList<QMessageBox::StandardButton> buttons;
        for (QAbstractButton* button : box->buttons()) buttons << box->standardButton(button);
        // The order of buttons in a box depends on the platform's layout. Sorting by value puts Ok
        // before Cancel everywhere.
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(buttons, row.buttons);
        if (row.buttons.size() > 1) QCOMPARE(box->standardButton(box->defaultButton()), row.defaultButton);
        QTest::keyClick(box, Qt::Key_Return);  // the default button answers
      });
      const MessageAnswer answer = dialogs.ShowMessage(row.message);
      // Return presses the default button, so the discard question must come back as Cancel: a
      // hasty Return loses nothing. The other two boxes can only give Ok.
      QCOMPARE(answer, row.defaultButton == QMessageBox::Cancel ? MessageAnswer::Cancel : MessageAnswer::Ok);
    }
  }

  // The window frame shows the caption only as wide as the box: "Error level12" must fit whole.
  void messageBoxesAreWideEnoughForTheirCaption() {
    QtDialogs dialogs;
    // Both texts are short, so the text alone would not be sure to make the box wide enough for
    // its caption.
    for (const Message& message : {Message{"Exit not found", "Error level12", MessageIcon::Error, MessageButtons::Ok},
                                   Message{"Recovered?", "Question", MessageIcon::Question, MessageButtons::YesNo}}) {
      WhenModalOpens([&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        // The caption is measured in the box's own font, and the room for the title bar's buttons
        // is added to it, since they share the bar with the caption.
        const int caption = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
        QVERIFY2(box->width() >= caption + kTitleBarButtonsRoom, qPrintable(QString::number(box->width())));
        QTest::keyClick(box, Qt::Key_Return);
      });
      const MessageAnswer answer = dialogs.ShowMessage(message);
      // Return answers the Yes/No question with No, which pins No as its default button.
      QCOMPARE(answer, message.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok);
    }
  }

  // A completion pop-up that the folder's listing opens late must not outlive its dialog.
  void theFileNameCompletionNeverOutlivesItsDialog() {
    const std::filesystem::path folder = ScratchFolder("completion");
    // Both names begin with "cav", the letters typed below, so the completer has matches to show.
    // Each temporary stream closes its file at the end of the statement.
    for (const char* name : {"caves.lvl", "cavern.lvl"}) std::ofstream(folder / name) << "x";
    QtDialogs dialogs(QString::fromStdString(folder.string()));
    // These pointers are set inside the answer and read after the dialog has closed; a QPointer
    // turns null if its object is destroyed, so the checks below can tell hidden from gone.
    QPointer<QWidget> popUp;
    QPointer<QCompleter> completer;
    WhenModalOpens([&](QWidget* modal) {
      auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(edit && edit->completer());
      completer = edit->completer();
      popUp = completer->popup();
      QTest::keyClicks(edit, "cav");
      // The folder is listed in the background: completion shows once the names are in.
      QTRY_VERIFY([&] { completer->complete(); return popUp->isVisible(); }());
      // Rejected while the pop-up is still showing, which is the case the test is about.
      qobject_cast<QDialog*>(modal)->reject();
    });
    QVERIFY(!dialogs.ChooseFileToOpen({"full levels", "*.lvl", "lvl", "", {}}));
    // The pop-up must still exist here: the dialog's widgets are kept after it closes, so a
    // completion asked for later has something it could show.
    QVERIFY(popUp && !popUp->isVisible());
    completer->complete();  // what a late listing does
    // Gives the event loop 50 ms to open the pop-up, so that the check after it does not pass
    // merely because it came too early.
    QTest::qWait(50);
    QVERIFY(!popUp->isVisible());
  }

  void aDialogOpensInTheFolderItIsGiven() {
    const std::filesystem::path start = ScratchFolder("dialog-start");
    const std::filesystem::path beside = ScratchFolder("dialog-beside");
    QtDialogs dialogs(QString::fromStdString(start.string()));
    // The order matters. The first pass moves the dialog from its starting folder to the given
    // one, and the second, with an empty path, must find it still there and not back in the
    // starting folder.
    for (const std::filesystem::path& folder : {beside, std::filesystem::path()}) {
      WhenModalOpens([&beside](QWidget* modal) {
        QCOMPARE(qobject_cast<QFileDialog*>(modal)->directory().absolutePath(),
                 QString::fromStdString(beside.string()));  // an empty folder keeps the last one
        qobject_cast<QDialog*>(modal)->reject();
      });
      QVERIFY(!dialogs.ChooseFileToSave({"full levels", "*.lvl", "lvl", "caves", folder}));
    }
  }

  // Folder names that are not valid UTF-8 reach the system unchanged; a start that fails says why.
  void theShellAndThePicturesTakePathsOfAnyBytes() {
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8, so a path that went through a QString
    // on its way to the system would not come out the same.
    const std::filesystem::path folder = ScratchFolder("bytes") / "caves \xff\xfe";
    std::filesystem::create_directories(folder / "editor");
    for (int code = 0; code < kElementCount; ++code) {
      // Picture names are element codes padded to two digits: code 7 gives "07.png" and code 12
      // gives "12.png".
      const std::string name = (code < 10 ? "0" : "") + std::to_string(code) + ".png";
      std::filesystem::copy_file(std::filesystem::path(QUARREDIT_PICTURES) / name, folder / "editor" / name);
    }
    const CellPictures pictures(folder / "editor");
    QVERIFY2(pictures.missing().isEmpty(), qPrintable(pictures.missing().join(", ")));
    const CellPictures original{std::filesystem::path(QUARREDIT_PICTURES)};
    // An empty missing list says that the files were found; comparing one picture with the same
    // one loaded from the ordinary folder says that it was also read properly.
    QCOMPARE(pictures.Of(Element::Stone).toImage(), original.Of(Element::Stone).toImage());

    const std::filesystem::path game = folder / "Quarrgame";
    // The script writes its working directory on the first line and each argument on a line of its
    // own. It writes to another name and renames at the end, so started.txt is complete from the
    // moment it exists.
    std::ofstream(game) << "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > started.part && mv started.part started.txt\n";
    QtSystemShell shell;
    // A file written through ofstream has no execute permission, so this start must fail; it has
    // to come before the permissions are changed. An empty optional, as in the next start, means
    // success.
    QCOMPARE(shell.StartDetached(game, {"~.lv1"}, folder), std::optional<std::string>("Permission denied"));
    std::filesystem::permissions(game, std::filesystem::perms::owner_all);
    QCOMPARE(shell.StartDetached(game, {"~.lv1"}, folder), std::optional<std::string>());
    // The program runs detached and the call does not wait for it, so the test polls for its
    // output.
    QTRY_VERIFY(std::filesystem::exists(folder / "started.txt"));
    std::ifstream started(folder / "started.txt");
    std::string cwd, argument;
    std::getline(started, cwd);
    std::getline(started, argument);
    // Compared as raw bytes, which shows that the working directory arrived unchanged too.
    QCOMPARE(cwd, folder.string());
    QCOMPARE(argument, std::string("~.lv1"));
    // A program that does not exist must give some reason; its wording is not pinned.
    QVERIFY(shell.StartDetached(folder / "gone", {}, folder).has_value());
  }

  void fileDialogsShowTheFilterAndAppendTheDefaultExtension() {
    const std::filesystem::path folder = ScratchFolder("file-dialogs");
    QtDialogs dialogs(QString::fromStdString(folder.string()));
    WhenModalOpens([](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QCOMPARE(dialog->nameFilters(), QStringList("single level (*.lv1)"));
      QCOMPARE(dialog->defaultSuffix(), QString("lv1"));
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      // The name is typed without an extension, so the ".lv1" of the chosen file can only come
      // from the default suffix.
      TypeFileNameAndAccept(modal, "cave");
    });
    const auto chosen = dialogs.ChooseFileToSave({"single level", "*.lv1", "lv1", "", {}});
    QVERIFY(chosen);
    QCOMPARE(chosen->filename().string(), std::string("cave.lv1"));

    // A dialog that is turned down gives an empty optional, not an empty path.
    WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    QVERIFY(!dialogs.ChooseFileToOpen({"full levels", "*.lvl", "lvl", "", {}}));

    // The save dialog is reused: each command's preset name, or none, replaces what the last left.
    for (const std::string preset : {"", "deep caves", ""}) {
      WhenModalOpens([&preset](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        // The first pass shows that the "cave" typed earlier is gone, the second that a preset is
        // shown, and the third that the preset does not linger.
        QCOMPARE(edit->text().toStdString(), preset);
        qobject_cast<QDialog*>(modal)->reject();
      });
      QVERIFY(!dialogs.ChooseFileToSave({"full levels", "*.lvl", "lvl", preset, {}}));
    }
  }

  void saveLevelsAsWithATypedNameThenCtrlF2WritesThatFile() {
    const std::filesystem::path folder = ScratchFolder("save-as");
    QtDialogs dialogs(QString::fromStdString(folder.string()));
    RecordingShell shell;
    // The window is built here and not by WindowFixture, because this test needs the real file
    // dialogs behind the menu command.
    EditorWindow window(dialogs, shell, EditorPlaces{folder, folder}, std::filesystem::path(QUARREDIT_PICTURES));
    // The dialogs must exist before the window that takes them, so the parent can be set only now.
    dialogs.SetParent(&window);
    window.show();
    // Key presses and focus need an active window, and the window system may take a while to
    // activate it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Gives each level an exit and a Tobbin before the set is saved, so no level lacks either.
    for (int n = 1; n <= kLevelsPerSet; ++n) {
      window.document().SwitchToLevel(n);
      window.document().InsertElement({2, 2}, Element::Exit);
      window.document().InsertElement({3, 3}, Element::Tobbin);
    }
    WhenModalOpens([](QWidget* modal) {
      QCOMPARE(qobject_cast<QFileDialog*>(modal)->nameFilters(), QStringList("full levels (*.lvl)"));
      TypeFileNameAndAccept(modal, "deep caves");
    });
    // The trigger does not return until the dialog is answered, so the file can be looked for at
    // once.
    window.action("Savelevelsas1")->trigger();
    const std::filesystem::path saved = folder / "deep caves.lvl";
    QVERIFY(std::filesystem::exists(saved));
    QCOMPARE(window.windowTitle(), QString("Editor for Quarrion - deep caves"));
    QVERIFY(window.action("Savelevels1")->isEnabled());

    // With the file removed, its return can only be the work of Ctrl+F2. No answer is armed this
    // time, because the save must use the name already chosen without asking.
    std::filesystem::remove(saved);
    window.grid()->setFocus();
    QTest::keyClick(window.grid(), Qt::Key_F2, Qt::ControlModifier);
    QVERIFY(std::filesystem::exists(saved));
  }

  void aboutBoxShowsItsTextsAndItsLinkOpensTheAddress() {
    WindowFixture f;
    const AboutSettings settings;
    WhenModalOpens([&](QWidget* modal) {
      auto* box = qobject_cast<AboutBox*>(modal);
      QVERIFY(box);
      QCOMPARE(box->windowTitle(), QString("About"));
      QCOMPARE(box->size(), QSize(214, 113));
      // The box is placed relative to the editor window, so the test holds wherever the window
      // system puts that window.
      QCOMPARE(box->pos(), f.window->pos() + QPoint(50, 50));
      QLabel* link = box->link();
      QCOMPARE(link->text(), settings.address);
      QCOMPARE(link->pos(), QPoint(45, 96));
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      MovePointer(link);
      QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::red));
      // The box has to see the move as well: it is what turns the link back from red to black.
      MovePointer(box);
      QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::black));
      const QImage shot = box->grab().toImage();
      QCOMPARE(shot.pixelColor(5, 5), box->palette().color(QPalette::Window));
      // The white title has a dark edge, so it reads on the light box.
      int dark = 0, white = 0;
      // Counts pixels in the title's area, 104 by 25, or 2600 in all. More than 40 dark and 40
      // near-white ones are asked for, which leaves room for fonts that draw differently.
      for (int x = 6; x < 110; ++x) {
        for (int y = 31; y < 56; ++y) {
          const int lightness = shot.pixelColor(x, y).lightness();
          dark += lightness < 80;
          white += lightness > 245;
        }
      }
      QVERIFY2(dark > 40 && white > 40, qPrintable(QString("%1 dark, %2 white").arg(dark).arg(white)));
      // The click need not close the box, since WhenModalOpens closes a window that is still
      // visible after the answer.
      QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    f.window->action("About1")->trigger();
    // Comparing the whole list also shows that the address was opened exactly once.
    QCOMPARE(f.shell.addresses, std::vector<std::string>{settings.address.toStdString()});
  }
};

// The main function made here creates a QApplication, which the widgets need. The .moc file is
// included below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
