// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/level_sets.h"

#include <algorithm>
#include <system_error>

#include "common/level_columns.h"
#include "common/scramble_codec.h"
#include "game/world/sound_numbers.h"

namespace quarrion::shell {
namespace {

// Finds level set files in a list of folders, keeps them in one sorted list and tracks which set
// is current. The constructor scans the folders once; choosing and switching then work from that
// list, though PathOfName also asks the disk. LoadCurrent reads the path left by ChooseCurrent or
// by a successful SwitchToNext, so one of them must come first. SwitchToNext replaces the path and
// the header texts only after the new file has been read.
constexpr std::string_view kExtension = ".lvl";
constexpr int kTextWidth = 30;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Upper(x) == Upper(y); });
}

// ".lvl" in any letter case, as the file system the game was first made for matches it.
bool HasSetExtension(const std::string& name) {
  // The strict comparison refuses a bare ".lvl", which would leave an empty set name, and keeps
  // the subtraction from wrapping on shorter names.
  return name.size() > kExtension.size() &&
         SameIgnoringCase(std::string_view(name).substr(name.size() - kExtension.size()), kExtension);
}

// Drops four characters unchecked, so the name must already have passed HasSetExtension. The
// result is a view into the caller's string and must not outlive it.
std::string_view Stem(std::string_view fileName) {
  return fileName.substr(0, fileName.size() - kExtension.size());
}

// Letter case ignored first; names equal but for case keep a fixed order.
bool NameOrder(const std::string& a, const std::string& b) {
  const auto upperLess = [](char x, char y) {
    // Compared as unsigned, so bytes above 127 sort after ASCII whether or not char is signed.
    return static_cast<unsigned char>(Upper(x)) < static_cast<unsigned char>(Upper(y));
  };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), upperLess)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), upperLess)) return false;
  // Reached when the names differ at most in case: "Cave.lvl" goes before "cave.lvl", since 'C' is
  // 67 and 'c' is 99.
  return a < b;
}

// The set name comes from a file the player can edit: it names a file inside a level folder and
// never a path elsewhere.
bool IsPlainFileName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

}  // namespace

LevelSets::LevelSets(std::vector<std::filesystem::path> folders,
                     std::filesystem::path shippedFolder)
    : folders_(std::move(folders)), shippedFolder_(std::move(shippedFolder)) {
  for (const std::filesystem::path& folder : folders_) {
    std::error_code ec;
    // A missing or unreadable folder sets ec, which ends the scan of that folder without an
    // exception; the next folder is still tried.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      std::string name = it->path().filename().string();
      if (!HasSetExtension(name)) continue;
      // An exact comparison: "Cave.lvl" and "cave.lvl" are listed as two sets.
      const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                      [&](const Entry& e) { return e.fileName == name; });
      if (!listed) entries_.push_back({std::move(name), folder});
    }
  }
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return NameOrder(a.fileName, b.fileName); });
}

std::vector<std::string> LevelSets::FileNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.fileName);
  return names;
}

// The first folder holding the set's file; the shipped folder when none does. The name itself
// must match exactly; its extension may be written in any letter case, as in the list.
std::filesystem::path LevelSets::PathOfName(const std::string& setName) const {
  const std::string fileName = setName + std::string(kExtension);
  if (IsPlainFileName(setName)) {
    for (const std::filesystem::path& folder : folders_) {
      std::error_code ec;
      if (std::filesystem::exists(folder / fileName, ec)) return folder / fileName;
      // Catches "Cave.LVL" for the set "Cave" where the file system tells case apart. It runs
      // inside the folder loop so that an earlier folder wins even when its extension is in
      // capitals.
      for (const Entry& entry : entries_) {
        if (entry.folder == folder && Stem(entry.fileName) == setName) return folder / entry.fileName;
      }
    }
  }
  return shippedFolder_ / (std::string(kDefaultSetName) + std::string(kExtension));
}

void LevelSets::ChooseCurrent(const std::string& setName) {
  currentPath_ = PathOfName(setName);
  const std::string fileName = currentPath_.filename().string();
  // Stays -1 for a file outside the list; SwitchToNext then starts at entry 0.
  position_ = -1;
  for (int i = 0; i < count(); ++i) {
    if (entries_[static_cast<std::size_t>(i)].fileName == fileName) position_ = i;
  }
}

std::string LevelSets::currentName() const { return SetNameOfPath(currentPath_.string()); }

void LevelSets::TakeHeader(const LineList& lines) {
  // front() on an empty list is undefined, so a file without lines gives an empty header instead.
  const std::string_view header = lines.empty() ? std::string_view() : lines.front();
  description_ = std::string(Columns(header, kDescriptionFirstColumn,
                                     kDescriptionFirstColumn + kTextWidth - 1));
  author_ = std::string(Columns(header, kAuthorFirstColumn, kAuthorFirstColumn + kTextWidth - 1));
}

Expected<LineList> LevelSets::LoadCurrent() {
  Expected<LineList> lines = LoadDecoded(currentPath_);
  if (lines) TakeHeader(*lines);
  return lines;
}

LevelSets::Switch LevelSets::SwitchToNext() {
  Switch result;
  if (count() < 2) {
    result.sound = world::sound::kPushRefused;
    return result;
  }
  // Wraps after the last entry: with three sets, 2 goes to 0. The new position is kept even if the
  // read below fails.
  position_ = position_ + 1 == count() ? 0 : position_ + 1;
  const Entry& entry = entries_[static_cast<std::size_t>(position_)];
  Expected<LineList> lines = LoadDecoded(entry.folder / entry.fileName);
  if (!lines) {
    result.sound = world::sound::kPushRefused;
    result.error = lines.error();
    return result;
  }
  result.sound = world::sound::kExplosionIntoDiamonds;
  currentPath_ = entry.folder / entry.fileName;
  TakeHeader(*lines);
  // Moved only after TakeHeader has read the first line, as the move gives the lines away.
  result.lines = std::move(*lines);
  return result;
}

std::string SetNameOfPath(const std::string& path) {
  // Takes off four characters whatever they are: "sets/cave.lvl" becomes "sets/cave", then "cave".
  // A shorter path gives an empty name.
  const std::string stem = path.size() >= 4 ? path.substr(0, path.size() - 4) : std::string();
  const std::size_t slash = stem.find_last_of("/\\");
  return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

}  // namespace quarrion::shell
