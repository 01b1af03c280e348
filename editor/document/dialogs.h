// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quarrion::editor {

enum class MessageIcon { Error, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };  // Cancel, or No, is the default button
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::Error;
  MessageButtons buttons = MessageButtons::Ok;
  friend bool operator==(const Message&, const Message&) = default;
};

// What a command sets on the open or save dialog before it shows it. The filter reads
// "<filterName>|<pattern>", e.g. "full levels|*.lvl".
struct FileDialogSettings {
  std::string filterName;
  std::string pattern;
  std::string defaultExtension;  // without the dot; appended to a name typed without one
  std::string fileName;          // preset name, may be empty
  std::filesystem::path folder;  // where the dialog opens; empty: where it was last
  friend bool operator==(const FileDialogSettings&, const FileDialogSettings&) = default;
};

// The message boxes and file dialogs the commands show. The window implements it with Qt; tests
// answer it from a script. The save dialog asks before overwriting an existing file and returns
// nothing when the user declines.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MessageAnswer ShowMessage(const Message& message) = 0;
  virtual std::optional<std::filesystem::path> ChooseFileToOpen(const FileDialogSettings& settings) = 0;
  virtual std::optional<std::filesystem::path> ChooseFileToSave(const FileDialogSettings& settings) = 0;
};

}  // namespace quarrion::editor
