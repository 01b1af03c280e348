// SPDX-License-Identifier: GPL-3.0-or-later
#include <istream>
#include <iterator>

#include "command.h"
#include "common/atomic_file.h"
#include "common/scramble_codec.h"

namespace quarrion::quarrlvl {

// Reads plain text lines (from a file, or stdin for "-") and saves them in the stored form.
int RunEncode(const Arguments& args, Streams io) {
  if (args.size() != 2) return Fail(io, "usage: quarrlvl encode IN OUT");
  std::string text;
  if (args[0] == "-") {
    text.assign(std::istreambuf_iterator<char>(io.in), std::istreambuf_iterator<char>());
  } else {
    Expected<std::string> bytes = ReadWholeFile(args[0]);
    if (!bytes) return Fail(io, bytes.error().message);
    text = std::move(*bytes);
  }
  if (auto error = SaveEncoded(args[1], SplitLines(text))) return Fail(io, error->message);
  return kExitOk;
}

}  // namespace quarrion::quarrlvl
