// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/error.h"

namespace quarrion::quarrlvl {

// A command-line number: decimal digits only, at most max.
inline std::optional<std::uint64_t> ParseNumberOption(std::string_view text, std::uint64_t max) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

// An argument that is no known option of the subcommand: its one FILE, or the reason it is refused.
inline std::optional<Error> TakeFileArgument(const std::string& arg, std::string& file, bool& haveFile) {
  if (arg.size() > 1 && arg[0] == '-') return Error{"unknown option '" + arg + "'"};
  if (haveFile) return Error{"one FILE only"};
  file = arg;
  haveFile = true;
  return std::nullopt;
}

}  // namespace quarrion::quarrlvl
