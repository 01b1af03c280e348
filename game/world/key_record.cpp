// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/world/key_record.h"

#include <algorithm>

namespace quarrion::world {

LineList KeyRecord::KeyFileLines() const {
  LineList lines;
  lines.reserve(kLevelsPerSet);
  for (const auto& row : rows_) {
    // A row filled by all 3000 steps holds no zero, so find returns row.end() and the whole row is
    // written.
    const auto end = std::find(row.begin(), row.end(), std::uint8_t{0});
    if (end == row.begin()) {
      lines.emplace_back("none");
    } else {
      lines.emplace_back(row.begin(), end);
    }
  }
  return lines;
}

void DemoInput::Fill(const std::string& line) {
  const std::size_t count = std::min<std::size_t>(line.size(), bytes_.size());
  // Where char is signed, code 130 arrives as -126; stored unsigned it is 130 again.
  for (std::size_t i = 0; i < count; ++i) bytes_[i] = static_cast<std::uint8_t>(line[i]);
}

}  // namespace quarrion::world
