// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_number.h"

namespace quarrion {

// Strips at most one sign, then builds the value digit by digit, clamping after each one so that
// the next multiplication by ten stays small. A lone sign gives no number.
std::optional<int> ParseDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > kDecimalLimit) value = kDecimalLimit;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace quarrion
