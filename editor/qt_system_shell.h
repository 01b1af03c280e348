// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/document/system_shell.h"

namespace quarrion::editor {

// Starts the game detached with an argument list (never through a shell) and opens addresses in
// the desktop's browser.
class QtSystemShell : public SystemShell {
 public:
  std::optional<std::string> StartDetached(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments,
                                           const std::filesystem::path& workingFolder) override;
  void OpenAddress(const std::string& address) override;
};

}  // namespace quarrion::editor
