#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "error.h"

namespace quarrion {

// Reads a whole file. Refuses folders and anything that is not a regular file, and files larger
// than maxBytes, so that a stray path never makes a reader swallow a device or a huge file.
Expected<std::string> ReadWholeFile(const std::filesystem::path& path,
                                    std::uintmax_t maxBytes = 64u << 20);

// Replaces path with bytes so that the old file survives any failure: the bytes go to a temporary
// file in the same folder, are flushed to disk, and only then renamed over the target. On failure
// the temporary file is removed and the old file is exactly as it was.
std::optional<Error> SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quarrion
