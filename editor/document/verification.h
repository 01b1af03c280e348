// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "editor/document/dialogs.h"
#include "editor/document/level_document.h"

namespace quarrion::editor {

// The first rule level n breaks, as the message box that reports it: "Position 12 0",
// "Exit not found" or "Tobbin must be 1", caption "Error level" + n. Nothing when it passes. Reads
// only the level's cells.
std::optional<Message> VerifyLevel(const LevelRecord& level, int n);

// The first failing level of 1..20 in order, with its message; nothing when all pass.
std::optional<Message> VerifyAllLevels(const LevelDocument& document);

// Checks for the callers that go on only when the level(s) pass: a fail shows its one message
// and returns false; a pass shows nothing.
bool CheckCurrentLevel(const LevelDocument& document, Dialogs& dialogs);
bool CheckAllLevels(const LevelDocument& document, Dialogs& dialogs);

// "Verifycation level" and "Verifycation all levels": as above, and a pass shows
// "Errors not found!".
void VerificationLevelCommand(const LevelDocument& document, Dialogs& dialogs);
void VerificationAllLevelsCommand(const LevelDocument& document, Dialogs& dialogs);

}  // namespace quarrion::editor
