// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <span>
#include <optional>
#include <string>
#include <string_view>

#include "error.h"

namespace quarrion {

// Reads a whole file. Refuses folders and anything that is not a regular file, and files larger
// than maxBytes, so that a stray path never makes a reader swallow a device or a huge file.
Expected<std::string> ReadWholeFile(const std::filesystem::path& path,
                                    std::uintmax_t maxBytes = 64u << 20);

// Whether a save waits for the bytes to reach the disk before the rename. Files that are written
// again at every start and deleted at close need not.
enum class Flush { kToDisk, kNo };

// Replaces path with bytes so that the old file survives any failure: the bytes go to a temporary
// file in the same folder, created exclusively (never through a link or a file that is already
// there), are flushed to disk, and only then renamed over the target. On failure the temporary
// file is removed and the old file is exactly as it was.
//
// The temporary file is named path + ".tmp" + the process id (+ "-" and a random number when that
// name is taken), so that one left behind by a killed save can be told from one a running save is
// writing.
std::optional<Error> SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                        Flush flush = Flush::kToDisk);

// Removes from folder the temporary files that saves of `fileNames` left behind in processes that
// no longer run. Files of running processes, folders and every other name are left alone.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                               std::span<const std::string_view> fileNames);

}  // namespace quarrion
