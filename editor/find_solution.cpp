// SPDX-License-Identifier: GPL-3.0-or-later
// "Find a solution" and "Play the solution": the search runs in the level tool beside the editor,
// the solution plays in the game's test run.
#include <QMessageBox>
#include <QPushButton>

#include "editor/document/verification.h"
#include "editor/editor_window.h"
#include "editor/solution_search.h"

namespace quarrion::editor {

void EditorWindow::FindSolution() {
  if (!CheckCurrentLevel(document_, dialogs_)) return;
  document_.StoreFieldsIntoCurrentLevel();
  const std::filesystem::path tool = files_.places().editorFolder / kLevelToolName;
  SolutionSearch search(QString::fromStdString(tool.string()), this);
  const SolutionSearch::Result result = search.Run(document_.currentRecord());
  if (!result.outcome) {
    if (!result.failure.isEmpty()) {
      dialogs_.ShowMessage({result.failure.toStdString(), "Error", MessageIcon::Error, MessageButtons::Ok});
    }
    return;
  }
  const QString text = QString::fromStdString(OutcomeText(*result.outcome));
  QMessageBox box(QMessageBox::Information, QStringLiteral("Find a solution"), text, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("SolutionOutcome"));
  QPushButton* play = nullptr;
  if (result.outcome->found) {
    play = box.addButton(QStringLiteral("&Play the solution"), QMessageBox::AcceptRole);
    play->setObjectName(QStringLiteral("PlayTheSolution"));
  }
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
  if (play && box.clickedButton() == play) files_.PlaySolution(result.outcome->moves);
}

}  // namespace quarrion::editor
