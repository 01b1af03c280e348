// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProgressDialog>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "common/level_record.h"
#include "editor/document/solve_outcome.h"

namespace quarrion::editor {

// "Find a solution": the level tool's `solve` runs as a process of its own on a temporary copy of
// the level (the editor itself knows nothing of the world's rules), and its progress lines show in
// this dialog. Cancel ends the process at once.
class SolutionSearch : public QProgressDialog {
  Q_OBJECT

 public:
  SolutionSearch(QString toolProgram, QWidget* parent);
  ~SolutionSearch() override;

  struct Result {
    std::optional<SolveOutcome> outcome;  // none when cancelled or when the tool failed
    QString failure;                      // why the tool gave no outcome, unless cancelled
  };
  // Shows the dialog modally until the search ends or is cancelled.
  Result Run(const LevelRecord& level);

  const QProcess& process() const { return process_; }

 private:
  void ReadLines();
  void Finished();
  void EndProcess();
  void Cancelled();

  QString toolProgram_;
  QProcess process_;
  QTemporaryDir folder_;
  QByteArray pending_;  // output after the last complete line
  QString lastLine_;
  QString errors_;
  Result result_;
};

}  // namespace quarrion::editor
