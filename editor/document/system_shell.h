// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarrion::editor {

// Starting other programs. The window implements it with Qt; tests record the calls.
class SystemShell {
 public:
  virtual ~SystemShell() = default;
  // Starts program with exactly these arguments (no shell, no word splitting) in workingFolder and
  // does not wait for it. Returns the system's reason when the program could not be started.
  virtual std::optional<std::string> StartDetached(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments,
                             const std::filesystem::path& workingFolder) = 0;
  // Asks the desktop to open a web address in the user's browser.
  virtual void OpenAddress(const std::string& address) = 0;
};

}  // namespace quarrion::editor
