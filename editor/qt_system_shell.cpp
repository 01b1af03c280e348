/*
 * Passes program starts and addresses on to Qt. Neither method returns a result, so callers cannot
 * tell from the call whether it worked.
 */
#include "editor/qt_system_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace quarrion::editor {

void QtSystemShell::StartDetached(const std::filesystem::path& program,
                                  const std::vector<std::string>& arguments,
                                  const std::filesystem::path& workingFolder) {
  QStringList list;
  // Each argument stays one list entry, so a path with spaces arrives whole.
  for (const std::string& argument : arguments) list.append(QString::fromStdString(argument));
  QProcess::startDetached(QString::fromStdString(program.string()), list,
                          QString::fromStdString(workingFolder.string()));
}

void QtSystemShell::OpenAddress(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace quarrion::editor
