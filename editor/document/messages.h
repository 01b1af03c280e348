// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "editor/document/dialogs.h"

namespace quarrion::editor {

// The editor's fixed message boxes.
inline constexpr std::string_view kAskDiscardText = "Current level not saved. Continue?";
inline constexpr std::string_view kFileNotFoundText = "File not found";
inline constexpr std::string_view kNotSupportFormatText = "Not support format!";
inline constexpr std::string_view kGameMissingText = "Executable Quarrion not found";
inline constexpr std::string_view kErrorsNotFoundText = "Errors not found!";

Message AskDiscardMessage();               // "Question", OK/Cancel, Cancel default
Message ErrorMessage(std::string_view text);  // caption "Error", error icon, OK
Message AllGoodMessage();                  // "Errors not found!", caption "Ok!", information icon

}  // namespace quarrion::editor
