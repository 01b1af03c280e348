// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/verification.h"

#include "common/level_check.h"
#include "editor/document/messages.h"

namespace quarrion::editor {

// Turns the outcome of the level rules into message boxes. The Verify functions only build a
// message, the Check functions show it and tell the caller whether to go on, and the two commands
// add a success message. An empty optional means a pass throughout, and a failure stops the walk
// over the levels, so a command shows exactly one message.
std::optional<Message> VerifyLevel(const LevelRecord& level, int n) {
  std::optional<std::string> broken = CheckLevel(level);
  if (!broken) return std::nullopt;
  return Message{std::move(*broken), "Error level" + std::to_string(n), MessageIcon::Error,
                 MessageButtons::Ok};
}

std::optional<Message> VerifyAllLevels(const LevelDocument& document) {
  // Levels are numbered from 1, and n serves both to fetch the level and to name it in the
  // caption.
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    if (std::optional<Message> failure = VerifyLevel(document.level(n), n)) return failure;
  }
  return std::nullopt;
}

namespace {

// Returns true on a pass, the reverse of whether failure holds a value.
bool ShowFailure(const std::optional<Message>& failure, Dialogs& dialogs) {
  if (failure) dialogs.ShowMessage(*failure);
  return !failure;
}

}  // namespace

bool CheckCurrentLevel(const LevelDocument& document, Dialogs& dialogs) {
  return ShowFailure(VerifyLevel(document.currentRecord(), document.currentLevel()), dialogs);
}

bool CheckAllLevels(const LevelDocument& document, Dialogs& dialogs) {
  return ShowFailure(VerifyAllLevels(document), dialogs);
}

void VerificationLevelCommand(const LevelDocument& document, Dialogs& dialogs) {
  if (CheckCurrentLevel(document, dialogs)) dialogs.ShowMessage(AllGoodMessage());
}

void VerificationAllLevelsCommand(const LevelDocument& document, Dialogs& dialogs) {
  if (CheckAllLevels(document, dialogs)) dialogs.ShowMessage(AllGoodMessage());
}

}  // namespace quarrion::editor
