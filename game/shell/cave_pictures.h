// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace quarrion::shell {

// The image-list picture that shows a cell of the given kind in the given frame, or nothing: a
// hole (but for the extra-life flash), the transient kinds and frames outside a kind's range
// leave the cell black.
std::optional<int> CellPicture(std::int32_t kind, std::int32_t frame);

}  // namespace quarrion::shell
