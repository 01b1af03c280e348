// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "error.h"

namespace quarrion {

// An ordered list of text lines of 8-bit characters; no line holds a CR or an LF. Every data file
// is read whole into one and written whole from one.
using LineList = std::vector<std::string>;

// Splits raw file bytes into lines: CR LF, a lone CR and a lone LF each end a line. Text after the
// last line end forms a last line; an empty text gives an empty list.
LineList SplitLines(std::string_view bytes);

// Joins the lines, each followed by CR LF: the text form in which a line list is saved.
std::string JoinLines(const LineList& lines);

// Reads a file whole and splits it into lines. The error names the file and the reason.
Expected<LineList> LoadLineList(const std::filesystem::path& path);

// Saves the lines, each followed by CR LF, replacing the file atomically (see SaveFileAtomically).
std::optional<Error> SaveLineList(const std::filesystem::path& path, const LineList& lines);

}  // namespace quarrion
