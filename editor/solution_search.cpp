// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/solution_search.h"

#include <QDir>
#include <QLabel>

#include "common/level_file.h"

namespace quarrion::editor {
namespace {

// Runs the level tool's solver as a child process behind a modal progress dialog and turns its
// output into a result. Run writes the level to a temporary file, starts the process and blocks in
// exec(), while output signals feed ReadLines, which updates the dialog and remembers the last
// line. Finished reads the outcome from that line; Cancelled kills the process and empties the
// result.
constexpr int kTicksPerSecond = 10;

}  // namespace

SolutionSearch::SolutionSearch(QString toolProgram, QWidget* parent)
    : QProgressDialog(parent), toolProgram_(std::move(toolProgram)) {
  setWindowTitle(QStringLiteral("Searching for a solution"));
  setObjectName(QStringLiteral("SolutionSearch"));
  setLabelText(QStringLiteral("Starting the search..."));
  setCancelButtonText(QStringLiteral("Cancel"));
  // The bar counts tenths of a second: a progress line at 2.57 seconds sets it to 25.
  setRange(0, kSolveSeconds * kTicksPerSecond);
  setMinimumDuration(0);
  // With these two on, reaching the maximum would reset and hide the dialog before the tool's last
  // line is read.
  setAutoClose(false);
  setAutoReset(false);
  setWindowModality(Qt::WindowModal);
  setMinimumWidth(560);
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  connect(&process_, &QProcess::readyReadStandardOutput, this, &SolutionSearch::ReadLines);
  connect(&process_, &QProcess::readyReadStandardError, this,
          [this] { errors_ += QString::fromLocal8Bit(process_.readAllStandardError()); });
  connect(&process_, &QProcess::finished, this, &SolutionSearch::Finished);
  connect(this, &QProgressDialog::canceled, this, &SolutionSearch::Cancelled);
}

// A search still running when the dialog goes (the editor closing) ends with it.
SolutionSearch::~SolutionSearch() { EndProcess(); }

SolutionSearch::Result SolutionSearch::Run(const LevelRecord& level) {
  result_ = {};
  if (!folder_.isValid()) {
    result_.failure = QStringLiteral("No temporary folder for the level: ") + folder_.errorString();
    return result_;
  }
  const QString copy = QDir(folder_.path()).filePath(QStringLiteral("level.lv1"));
  if (std::optional<Error> error = SaveSingleLevelFile(copy.toStdString(), level)) {
    result_.failure = QString::fromStdString(error->message);
    return result_;
  }
  process_.start(toolProgram_, {QStringLiteral("solve"), copy, QStringLiteral("--seconds"),
                                QString::number(kSolveSeconds)});
  // Tested before exec(), because a process that never starts does not emit finished(), which is
  // what closes the dialog.
  if (!process_.waitForStarted()) {
    result_.failure = QStringLiteral("The level tool %1 cannot start: %2")
                          .arg(QDir::toNativeSeparators(toolProgram_), process_.errorString());
    return result_;
  }
  exec();
  EndProcess();  // the dialog closed some other way than by its Cancel button
  return result_;
}

void SolutionSearch::EndProcess() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  // finished() can be raised inside this wait, so Finished may run before it returns; its
  // wasCanceled() test keeps a cancelled search from being accepted.
  process_.waitForFinished();
}

void SolutionSearch::ReadLines() {
  pending_ += process_.readAllStandardOutput();
  for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
    const QString line = QString::fromUtf8(pending_.left(end));
    // Removed before setValue(), which processes events in a modal dialog and so can lead to
    // ReadLines being entered again.
    pending_.remove(0, end + 1);
    lastLine_ = line;
    const std::string text = line.toStdString();
    if (!IsSearchProgress(text)) continue;
    setLabelText(line);
    if (const std::optional<double> seconds = SearchSeconds(text))
      setValue(std::min(maximum(), static_cast<int>(*seconds * kTicksPerSecond)));
  }
}

void SolutionSearch::Finished() {
  if (wasCanceled()) return;
  ReadLines();
  result_.outcome = ReadSolveOutcome(lastLine_.toStdString());
  if (!result_.outcome) {
    result_.failure = errors_.trimmed().isEmpty() ? QStringLiteral("The search ended without an outcome.")
                                                  : errors_.trimmed();
  }
  accept();
}

void SolutionSearch::Cancelled() {
  EndProcess();
  // Neither an outcome nor a failure text: that is how the caller recognises a cancelled search.
  result_ = {};
  reject();
}

}  // namespace quarrion::editor
