// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <cstdio>

#include "editor/document/verification.h"
#include "editor/grid_view.h"
#include "editor/level_selector.h"
#include "editor/look.h"
#include "editor/menu_table.h"
#include "editor/palette_bar.h"
#include "editor/parameter_panels.h"
#include "editor/status_line.h"
#include "editor/text_field.h"

namespace quarrion::editor {
namespace {

// Joins the document to the widgets of the editor window. Widget signals, menu items and keys
// change the document or run file commands; the document then calls back as its listener, and
// those callbacks refresh the widgets. Menus and keys both end in Run, so a command behaves the
// same from either. A timer and the close event keep the recovery copy current. Construction order
// matters: menus and widgets must exist before the first callback uses them. Text here converts
// byte strings to Qt text as Latin-1, one character per byte.
QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

CellPos ToCellPos(QPoint cell) { return {cell.x(), cell.y()}; }

// QRect's right and bottom are inclusive, so a selection of the single cell (3, 4) becomes {3, 4,
// 3, 4}.
CellRect ToCellRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }

}  // namespace

// document_ is declared before files_ and recovery_, which are built from it; keep that order in
// the class. With no data folder the recovery path stays empty, and OfferRecoveryAndKeepCopies
// takes that as the sign to keep no copy.
EditorWindow::EditorWindow(Dialogs& dialogs, SystemShell& shell, EditorPlaces places,
                           const std::filesystem::path& picturesFolder, AboutSettings about)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      shell_(shell),
      about_(std::move(about)),
      files_(document_, dialogs_, shell_, places),
      recovery_(document_, places.dataFolder.empty() ? std::filesystem::path()
                                                     : places.dataFolder / kRecoveryFileName),
      pictures_(picturesFolder) {
  BuildMenus();
  BuildPopUp();
  BuildRegions();
  Wire();
  // The callbacks use the widgets and the Save action without null checks, so the listener is set
  // only after everything is built. The four calls that follow bring the widgets to the document's
  // starting state, which no callback has announced.
  document_.SetListener(this);
  TitleChanged();
  LevelShown();
  SetTextsShown();
  SelectedElementChanged();
  setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  CentreOnScreen();
  // Created but not started: the periodic copy begins in OfferRecoveryAndKeepCopies.
  recoveryTimer_ = new QTimer(this);
  recoveryTimer_->setInterval(kRecoveryCheckMs);
  connect(recoveryTimer_, &QTimer::timeout, this, [this] { WriteRecovery(false); });
  // Installed on the application rather than on this window, because key events are delivered to
  // the focused child first.
  qApp->installEventFilter(this);
  grid_->setFocus();
}

// Both links are cut before the members go, so no event or document callback reaches a
// half-destroyed window.
EditorWindow::~EditorWindow() {
  qApp->removeEventFilter(this);
  document_.SetListener(nullptr);
}

// Returns null for a name that is not in the menus. ShowOverview and TitleChanged use the result
// unchecked, so the names they ask for must stay in the menu table.
QAction* EditorWindow::action(std::string_view objectName) const {
  const auto found = actions_.find(objectName);
  return found == actions_.end() ? nullptr : found->second;
}

void EditorWindow::BuildMenus() {
  for (const MenuDefinition& menuDefinition : MenuBarMenus()) {
    QMenu* menu = menuBar()->addMenu(Text(menuDefinition.title));
    for (const MenuItem& item : menuDefinition.items) {
      if (item.caption == "-") {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(Text(item.caption));
      action->setObjectName(Text(item.objectName));
      action->setCheckable(item.checkable);
      // Copied so that the lambda holds the value itself and not a reference to the loop's item.
      const Command command = item.command;
      connect(action, &QAction::triggered, this, [this, command] { Run(command); });
      actions_.emplace(std::string(item.objectName), action);
    }
  }
}

void EditorWindow::BuildPopUp() {
  popUp_ = new QMenu(this);
  // An element's code is its caption's position: the first caption inserts code 0, the second code
  // 1. Reordering the captions without the Element values would insert the wrong elements.
  int code = 0;
  for (std::string_view caption : PopUpCaptions()) {
    const auto element = static_cast<Element>(code++);
    // popUpCell_ is read when the item is chosen, so one menu serves whichever cell was last right
    // for it.
    connect(popUp_->addAction(Text(caption)), &QAction::triggered, this,
            [this, element] { document_.InsertElement(ToCellPos(popUpCell_), element); });
  }
}

void EditorWindow::BuildRegions() {
  // The regions have fixed places inside this surface, which owns them as their Qt parent. In the
  // right-hand column the selector ends at 51 + 122 = 173, the level panel runs from 174 to 353
  // and the set panel from 355 to 475, within the height of 478.
  auto* surface = new QWidget(this);
  surface->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(surface);
  palette_ = new PaletteBar(pictures_, surface);
  palette_->setGeometry(2, 1, 746, 46);
  // The grid asks for each cell through this callback and so reads whatever level is current, with
  // no copy to keep in step.
  grid_ = new GridView(
      pictures_, [this](int x, int y) { return document_.currentRecord().at(x, y); }, surface);
  grid_->setGeometry(0, 48, 615, 401);
  status_ = new StatusLine(surface);
  status_->setGeometry(1, 454, 615, 21);
  selector_ = new LevelSelector(surface);
  selector_->setGeometry(617, 51, 131, 122);
  levelPanel_ = new LevelParametersPanel(surface);
  levelPanel_->setGeometry(617, 174, 131, 179);
  setPanel_ = new SetParametersPanel(surface);
  setPanel_->setGeometry(617, 355, 131, 120);
}

void EditorWindow::Wire() {
  connect(palette_, &PaletteBar::elementChosen, this, [this](Element e) { document_.SelectElement(e); });
  connect(grid_, &GridView::currentCellChanged, status_, &StatusLine::ShowSelectPosition);
  connect(grid_, &GridView::pointerMoved, status_, &StatusLine::ShowMousePosition);
  // A release paints after a click; after a drag that selected a block it leaves the cells alone.
  connect(grid_, &GridView::leftReleased, this, [this] {
    if (grid_->selectionIsOneCell()) document_.PaintSelectedElement(ToCellPos(grid_->currentCell()));
  });
  connect(grid_, &GridView::popUpRequested, this, [this](QPoint globalPos) {
    // The cell is noted before the menu opens, since the pointer moves away from it to reach an
    // item.
    popUpCell_ = grid_->pointerCell();
    popUp_->popup(globalPos);
  });
  connect(selector_, &LevelSelector::levelClicked, this, [this](int n) { document_.SwitchToLevel(n); });
  connect(levelPanel_, &LevelParametersPanel::nameEdited, this,
          [this](const QString& text) { document_.SetNameField(text.toLatin1().toStdString()); });
  // The number is handed over as typed text, so half-typed or empty input reaches the document
  // unparsed.
  connect(levelPanel_, &LevelParametersPanel::numberEdited, this, [this](NumberField field, const QString& text) {
    document_.SetNumberFieldText(field, text.toStdString());
  });
  connect(setPanel_, &SetParametersPanel::descriptionEdited, this,
          [this](const QString& text) { document_.SetDescription(text.toLatin1().toStdString()); });
  connect(setPanel_, &SetParametersPanel::authorEdited, this,
          [this](const QString& text) { document_.SetAuthor(text.toLatin1().toStdString()); });
}

// The current cell and the selection are read once, before the command runs. Only Place uses
// action.element.
void EditorWindow::Run(Action action) {
  const QPoint current = grid_->currentCell();
  const CellRect selection = ToCellRect(grid_->selection());
  switch (action.command) {
    case Command::NewLevels: files_.NewLevels(); break;
    case Command::LoadLevels: files_.LoadLevels(); break;
    case Command::SaveLevels: files_.SaveLevels(); break;
    case Command::SaveLevelsAs: files_.SaveLevelsAs(); break;
    case Command::LoadAndInsertLevel: files_.LoadAndInsertLevel(); break;
    case Command::SaveCurrentLevelAs: files_.SaveCurrentLevelAs(); break;
    case Command::Exit: close(); break;
    case Command::CopySelected: document_.CopySelected(selection); break;
    case Command::Paste: document_.Paste(ToCellPos(current)); break;
    case Command::FillHole: document_.FillSelection(selection, Element::Hole); break;
    case Command::FillSand: document_.FillSelection(selection, Element::Sand); break;
    // The second argument is 100 divided by the percentage in the command's name: 2 for 50, 4 for
    // 25, 10 for 10.
    case Command::RandomStones50: document_.RandomStones(selection, 2); break;
    case Command::RandomStones25: document_.RandomStones(selection, 4); break;
    case Command::RandomStones10: document_.RandomStones(selection, 10); break;
    case Command::CopyAllLevel: document_.CopyAllLevel(); break;
    case Command::ClearLevel: document_.ClearLevel(); break;
    case Command::Undo: document_.Undo(); break;
    case Command::VerifyLevel: VerificationLevelCommand(document_, dialogs_); break;
    case Command::VerifyAllLevels: VerificationAllLevelsCommand(document_, dialogs_); break;
    case Command::FindSolution: FindSolution(); break;
    case Command::TestCurrentLevel: files_.TestCurrentLevel(); break;
    case Command::About: ShowAbout(); break;
    // The new state comes from the grid and not from the menu tick, which Qt has already flipped
    // when the item was clicked but not when a key was used.
    case Command::ToggleOverview: ShowOverview(!grid_->overview()); break;
    case Command::PlaceSelected: document_.PaintSelectedElement(ToCellPos(current)); break;
    case Command::Place: document_.PlaceElement(ToCellPos(current), action.element); break;
  }
}

// The menu item's tick follows the grid whichever way the toggle was asked for.
void EditorWindow::ShowOverview(bool on) {
  grid_->SetOverview(on);
  // setChecked does not emit triggered, so correcting the tick does not run the command again.
  action("Overview1")->setChecked(grid_->overview());
}

// The frame is the window manager's and comes after the window is shown: the window is centred
// again each time the frame changes its size, until it is moved by anyone else.
void EditorWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frame = frameGeometry();
  // The available area leaves out space reserved by the desktop. For an area of 1920 by 1040 at
  // the origin the centre is (959, 519), so a frame of 760 by 520 goes to (579, 259).
  const QPoint topLeft = screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
  // Set before move, which can call moveEvent at once.
  placedByUs_ = true;
  if (frame.topLeft() != topLeft) move(topLeft);
}

void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placedByUs_) CentreOnScreen();
}

void EditorWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (placedByUs_) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect frame = frameGeometry();
    // A move that left the frame off the centre is the frame arriving, or the user's drag.
    if (screen && frame.center() != screen->availableGeometry().center()) {
      // The size is stored before centring because that can re-enter this handler. A later
      // off-centre move with the same size takes the other branch and ends the automatic centring.
      if (frame.size() != lastFrameSize_) {
        lastFrameSize_ = frame.size();
        CentreOnScreen();
      } else {
        placedByUs_ = false;
      }
    }
  }
}

// The old copy is offered before the timer starts, so a periodic write cannot replace it before
// the user has been asked. A failed offer is reported on stderr and does not stop the editor. The
// result is false both for a failure and when nothing was restored.
bool EditorWindow::OfferRecoveryAndKeepCopies() {
  const Expected<bool> restored = recovery_.Offer(dialogs_);
  if (!restored) {
    std::fprintf(stderr, "Quarredit: recovery copy left as it is: %s\n", restored.error().message.c_str());
  }
  if (!recovery_.file().empty()) {  // no data folder: no copy
    recovery_.Start();
    recoveryTimer_->start();
  }
  return restored && *restored;
}

void EditorWindow::WriteRecovery(bool always) {
  const std::optional<Error> error = always ? recovery_.Write() : recovery_.WriteIfChanged();
  if (error && !recoveryFailed_) std::fprintf(stderr, "Quarredit: no recovery copy: %s\n", error->message.c_str());
  // Cleared by an attempt without an error, so each run of failures is told once: fail, fail,
  // success, fail prints two lines.
  recoveryFailed_ = error.has_value();
}

// Closing saves no document and asks nothing; only the recovery copy is brought up to date.
void EditorWindow::closeEvent(QCloseEvent* event) {
  // An active timer means copies are being kept; otherwise closing writes nothing. The last write
  // skips the comparison with the document.
  if (recoveryTimer_->isActive()) {
    recoveryTimer_->stop();
    WriteRecovery(true);
  }
  QMainWindow::closeEvent(event);
}

void EditorWindow::ShowAbout() {
  AboutBox box(shell_, about_, this);
  box.exec();
}

// Typing into a field must never paint or run a command: the handler is off while any of the
// three text fields or the four number fields has the focus.
bool EditorWindow::KeyHandlerIsOff() const {
  const QWidget* focus = KeyTarget();
  // Both types are tested because a spin box is not itself a QLineEdit. A null focus fails both
  // casts.
  return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}

// The control of this window that keys go to: the one with the focus, else the window.
QWidget* EditorWindow::KeyTarget() const {
  QWidget* focus = QApplication::focusWidget();
  // While another window or no widget has the focus, this falls back to the child that last had it
  // here.
  if (!focus || focus->window() != this) focus = focusWidget();
  return focus ? focus : const_cast<EditorWindow*>(this);
}

// Returns true only for Exit, which makes the filter swallow that key. After any other command the
// key still goes on to the focused control.
bool EditorWindow::HandleKey(QKeyEvent* event) {
  if (KeyHandlerIsOff()) return false;
  const std::optional<Action> action = ActionForKey(event->key(), event->modifiers());
  if (!action) return false;
  Run(*action);
  return action->command == Command::Exit;
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sees every object in the application. Things that are not widgets, and widgets of
  // other windows such as dialogs, pass through untouched.
  if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    // The application passes a key on to the parents of a control that ignores it; the handler
    // runs once, for the control that has the focus (or the window itself when none has).
    if (watched == KeyTarget()) return HandleKey(static_cast<QKeyEvent*>(event));
  } else if (event->type() == QEvent::MouseMove && (widget == centralWidget() || widget == this)) {
    // Only the window's own background, between the regions: the panels and bars keep the value.
    status_->ClearMousePosition();
  }
  return QMainWindow::eventFilter(watched, event);
}

// The grid paints on its viewport, so that is what must be updated; update only schedules the
// repaint, and several changes in a row can share one.
void EditorWindow::CellsChanged() { grid_->viewport()->update(); }

// Refreshes what surrounds the grid; the cells themselves are repainted through CellsChanged.
void EditorWindow::LevelShown() {
  selector_->MarkCurrent(document_.currentLevel());
  status_->ShowLevel(document_.currentLevel());
  levelPanel_->Show(document_.fields());
}

void EditorWindow::SetTextsShown() { setPanel_->Show(document_.description(), document_.author()); }

void EditorWindow::TitleChanged() {
  setWindowTitle(QString::fromStdString(document_.Caption()));
  action("Savelevels1")->setEnabled(document_.saveEnabled());
}

// A palette click also comes back through here, so the highlight and the status line show the
// document's choice.
void EditorWindow::SelectedElementChanged() {
  palette_->SetSelected(document_.selectedElement());
  status_->ShowElement(Text(InfoOf(document_.selectedElement()).paletteName));
}

}  // namespace quarrion::editor
