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
#include "editor/document/system_shell.h"

class QAction;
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

  EditorWindow(Dialogs& dialogs, SystemShell& shell, EditorPlaces places, const QString& picturesFolder,
               AboutSettings about = {});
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildPopUp();
  void BuildRegions();
  void Wire();
  QWidget* KeyTarget() const;
  bool KeyHandlerIsOff() const;
  bool HandleKey(QKeyEvent* event);
  void ShowAbout();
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
