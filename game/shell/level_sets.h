// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/line_list.h"

namespace quarrion::shell {

// The level sets the game found at start-up and the one games are played from.
//
// The list holds the file names ("name.lvl") of every set in the level folders, in name order
// without regard to letter case, the order a directory search gives on the file system the game
// was first made for (a Linux folder has none). A name found in several folders is listed once,
// for the first folder that holds it. The current set is kept as its path, its name (the file
// name without ".lvl"), and the description and author of its header line.
class LevelSets {
 public:
  static constexpr std::string_view kDefaultSetName = "beginer";

  // folders: searched in this order; shippedFolder: where the default set lies.
  LevelSets(std::vector<std::filesystem::path> folders, std::filesystem::path shippedFolder);

  int count() const { return static_cast<int>(entries_.size()); }
  std::vector<std::string> FileNames() const;
  int position() const { return position_; }

  // The set named by the settings when its file exists, else the default set; then the position
  // of its file name in the list (-1 when not listed; letter case matters).
  void ChooseCurrent(const std::string& setName);

  const std::filesystem::path& currentPath() const { return currentPath_; }
  std::string currentName() const;
  const std::string& description() const { return description_; }
  const std::string& author() const { return author_; }

  // Reads and decodes the current set; on success its description and author are taken.
  Expected<LineList> LoadCurrent();

  // The LEVELS item of the setup menu. sound is the effect to play; lines holds the new set's
  // decoded lines when the switch happened. A set that cannot be read any more leaves the current
  // set in use (the position moves on, so the next switch tries the set after it).
  struct Switch {
    int sound = 0;
    std::optional<LineList> lines;
    std::optional<Error> error;
  };
  Switch SwitchToNext();

 private:
  struct Entry {
    std::string fileName;
    std::filesystem::path folder;
  };

  std::filesystem::path PathOfName(const std::string& setName) const;
  void TakeHeader(const LineList& lines);

  std::vector<Entry> entries_;
  std::vector<std::filesystem::path> folders_;
  std::filesystem::path shippedFolder_;
  int position_ = -1;
  std::filesystem::path currentPath_;
  std::string description_;
  std::string author_;
};

// The set name written to the settings: the path without its last four characters, and of that
// only what follows the last slash or backslash.
std::string SetNameOfPath(const std::string& path);

}  // namespace quarrion::shell
