// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "game/shell/platform/indexed_surface.h"

namespace quarrion::platform {

// Small surfaces written as digit rows joined by '/', for example "12/34".
inline IndexedSurface ParseSurface(const std::string& text) {
  // Rows must all be as long as the first, because this width sizes the whole surface.
  int width = static_cast<int>(text.find('/') == std::string::npos ? text.size() : text.find('/'));
  // The added 1 stands for the slash the last row lacks: "12/34" has 5 characters and width 2, so
  // (5 + 1) / 3 = 2 rows.
  IndexedSurface s(width, static_cast<int>((text.size() + 1) / static_cast<std::size_t>(width + 1)));
  std::size_t i = 0;
  for (char c : text)
    if (c != '/') s.pixels[i++] = static_cast<std::uint8_t>(c - '0');
  return s;
}

// Gives back ParseSurface's notation for pixel values 0 to 9.
inline std::string ShowSurface(const IndexedSurface& s) {
  std::string out;
  for (int y = 0; y < s.height; ++y) {
    if (y > 0) out += '/';
    for (int x = 0; x < s.width; ++x) out += static_cast<char>('0' + s.at(x, y));
  }
  return out;
}

}  // namespace quarrion::platform
