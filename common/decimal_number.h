// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace quarrion {

// The one rule for a number in our files and fields: an optional sign ("+" or "-"), then one or
// more digits 0..9, and nothing else (no spaces). A value beyond kDecimalLimit either way reads as
// that limit, so a long run of digits is still a number, only a large one, and nothing overflows.
inline constexpr int kDecimalLimit = 999'999'999;

std::optional<int> ParseDecimal(std::string_view text);

}  // namespace quarrion
