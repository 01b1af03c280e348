#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <filesystem>

#include "common/user_data_folder.h"
#include "editor/command_line.h"
#include "editor/editor_window.h"
#include "editor/qt_dialogs.h"
#include "editor/qt_system_shell.h"

using namespace quarrion;
using namespace quarrion::editor;

namespace {

// Answers or refuses the command line before any window exists, so --help works without a display.
int AnswerCommandLine(const CommandLine& line) {
  switch (line.mode) {
    case CommandLine::Mode::Help: std::fputs(kUsage, stdout); return 0;
    case CommandLine::Mode::Version: std::fputs(kVersion, stdout); return 0;
    case CommandLine::Mode::Error:
      std::fprintf(stderr, "Quarredit: %s\n%s", line.error.c_str(), kUsage);
      return 2;
    case CommandLine::Mode::Edit: break;
  }
  return -1;
}

// The file dialogs open where a saved set can be played: the game's levels folder beside the
// programs, or the user's own levels folder when the programs' folder cannot be written.
QString DialogStartFolder(const std::filesystem::path& editorFolder) {
  std::filesystem::path folder = editorFolder / "levels";
  if (!FolderIsWritable(editorFolder)) {
    folder = UserLevelsFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
  }
  return std::filesystem::is_directory(folder) ? QString::fromStdString(folder.string())
                                               : QString::fromStdString(editorFolder.string());
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (const int exitCode = AnswerCommandLine(line); exitCode >= 0) return exitCode;
  // A file named relative to where the editor was started, before the editor's folder becomes
  // the working folder.
  std::optional<std::filesystem::path> levelSet;
  if (line.levelSet) levelSet = std::filesystem::absolute(*line.levelSet).lexically_normal();

  QApplication app(argc, argv);
  const QString folder = QCoreApplication::applicationDirPath();
  QDir::setCurrent(folder);
  const EditorPlaces places = PlacesFor(folder.toStdString());

  QtSystemShell shell;
  QtDialogs dialogs(DialogStartFolder(places.editorFolder));
  EditorWindow window(dialogs, shell, places, QDir(folder).filePath(QStringLiteral("editor")));
  dialogs.SetParent(&window);
  window.show();
  if (!window.pictures().missing().isEmpty()) {
    std::fprintf(stderr, "Quarredit: missing element pictures, drawn as flat colours: %s\n",
                 qPrintable(window.pictures().missing().join(QStringLiteral(", "))));
  }
  if (levelSet) window.files().LoadLevelsFrom(*levelSet);
  return app.exec();
}
