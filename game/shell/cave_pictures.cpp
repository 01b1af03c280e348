// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/shell/cave_pictures.h"

#include <span>

#include "game/world/cell_kinds.h"

namespace quarrion::shell {

// The pictures are the kinds' rows: a kind without pictures (a transient one) draws nothing.
std::optional<int> CellPicture(std::int32_t kind, std::int32_t frame) {
  const world::KindFacts* facts = world::FindKind(kind);
  if (facts == nullptr) return std::nullopt;
  const std::span<const int> pictures = facts->pictures;
  if (frame < 0 || static_cast<std::size_t>(frame) >= pictures.size()) return std::nullopt;
  const int picture = pictures[static_cast<std::size_t>(frame)];
  if (picture < 0) return std::nullopt;
  return picture;
}

}  // namespace quarrion::shell
