// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QPoint>
#include <map>
#include <memory>

#include "editor/about_box.h"
#include "editor/cell_pictures.h"
#include "editor/commands.h"
#include "editor/document/dialogs.h"
#include "editor/document/editor_places.h"
#include "editor/document/file_commands.h"
#include "editor/document/level_document.h"
#include "editor/document/recovery_copy.h"
#include "editor/document/system_shell.h"

class QAction;
class QTimer;
class QLineEdit;

namespace quarrion::editor {

class GridView;
class LevelParametersPanel;
class LevelSelector;
class PaletteBar;
class SetParametersPanel;
class StatusLine;

// The editor's one window. It owns the document and the file commands over it, builds the menus,
// the palette, the grid, the status line, the level selector and the parameter panels, shows the
// document in them whenever it changes, and runs one key handler that sees every key before the
// focused control (except while a text or number field has the focus, so typing never paints).
class EditorWindow : public QMainWindow, private DocumentListener {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 750;
  static constexpr int kClientHeight = 478;  // below the menu bar
  // How often the recovery copy is compared with the document: a change is on disk within two
  // seconds.
  static constexpr int kRecoveryCheckMs = 1000;

  EditorWindow(Dialogs& dialogs, SystemShell& shell, EditorPlaces places,
               const std::filesystem::path& picturesFolder, AboutSettings about = {});
  ~EditorWindow() override;

  void Run(Action action);
  void Run(Command command) { Run(Action{command}); }

  LevelDocument& document() { return document_; }
  FileCommands& files() { return files_; }
  const CellPictures& pictures() const { return pictures_; }
  GridView* grid() const { return grid_; }
  PaletteBar* palette() const { return palette_; }
  StatusLine* statusLine() const { return status_; }
  LevelSelector* levelSelector() const { return selector_; }
  LevelParametersPanel* levelParameters() const { return levelPanel_; }
  SetParametersPanel* setParameters() const { return setPanel_; }
  QMenu* popUpMenu() const { return popUp_; }
  QAction* action(std::string_view objectName) const;

  // At start-up: offers a recovery copy left by an editor that did not close (see RecoveryCopy),
  // then keeps the copy up to date from here on. Returns whether the copy became the document.
  bool OfferRecoveryAndKeepCopies();
  RecoveryCopy& recovery() { return recovery_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void BuildMenus();
  void BuildPopUp();
  void BuildRegions();
  void Wire();
  QWidget* KeyTarget() const;
  bool KeyHandlerIsOff() const;
  bool HandleKey(QKeyEvent* event);
  void ShowAbout();
  void ShowOverview(bool on);
  void CentreOnScreen();
  void WriteRecovery(bool always);
  void FindSolution();

  // DocumentListener
  void CellsChanged() override;
  void LevelShown() override;
  void SetTextsShown() override;
  void TitleChanged() override;
  void SelectedElementChanged() override;

  Dialogs& dialogs_;
  SystemShell& shell_;
  AboutSettings about_;
  LevelDocument document_;
  FileCommands files_;
  RecoveryCopy recovery_;
  QTimer* recoveryTimer_ = nullptr;
  bool recoveryFailed_ = false;   // told once on stderr, not at every attempt
  bool placedByUs_ = true;        // centred again while the frame arrives, until the user moves it
  QSize lastFrameSize_;
  CellPictures pictures_;
  PaletteBar* palette_ = nullptr;
  GridView* grid_ = nullptr;
  StatusLine* status_ = nullptr;
  LevelSelector* selector_ = nullptr;
  LevelParametersPanel* levelPanel_ = nullptr;
  SetParametersPanel* setPanel_ = nullptr;
  QMenu* popUp_ = nullptr;
  QPoint popUpCell_{-1, -1};
  std::map<std::string, QAction*, std::less<>> actions_;
};

}  // namespace quarrion::editor
