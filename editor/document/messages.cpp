// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/document/messages.h"

namespace quarrion::editor {

// Builds the fixed message boxes from the header's texts, copying each into a std::string so that
// a caller's view need only last for the call.
Message AskDiscardMessage() {
  return {std::string(kAskDiscardText), "Question", MessageIcon::Question, MessageButtons::OkCancel};
}

Message ErrorMessage(std::string_view text) {
  return {std::string(text), "Error", MessageIcon::Error, MessageButtons::Ok};
}

Message AllGoodMessage() {
  return {std::string(kErrorsNotFoundText), "Ok!", MessageIcon::Information, MessageButtons::Ok};
}

}  // namespace quarrion::editor
