// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QFile>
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
  return QFile::decodeName(std::filesystem::is_directory(folder) ? folder.c_str() : editorFolder.c_str());
}

// The folder of the editor program as the bytes the system names it by: Qt's own answer is text,
// which cannot hold a folder name that is not valid UTF-8.
std::filesystem::path EditorFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && program.has_parent_path()) return program.parent_path();
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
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
  const std::filesystem::path folder = EditorFolder();
  std::error_code ignored;  // a folder that cannot be entered shows up when its files are missed
  std::filesystem::current_path(folder, ignored);
  const EditorPlaces places = PlacesFor(folder);

  QtSystemShell shell;
  QtDialogs dialogs(DialogStartFolder(places.editorFolder));
  EditorWindow window(dialogs, shell, places, folder / "editor");
  dialogs.SetParent(&window);
  window.show();
  if (!window.pictures().missing().isEmpty()) {
    std::fprintf(stderr, "Quarredit: missing element pictures, drawn as flat colours: %s\n",
                 qPrintable(window.pictures().missing().join(QStringLiteral(", "))));
  }
  // The work of a session that did not close comes first; the set named on the command line is
  // opened when that work is not taken back.
  if (window.OfferRecoveryAndKeepCopies()) {
    if (levelSet) std::fprintf(stderr, "Quarredit: recovered work restored; %s not opened\n", levelSet->c_str());
  } else if (levelSet) {
    window.files().LoadLevelsFrom(*levelSet);
  }
  return app.exec();
}
