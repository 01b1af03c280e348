// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>

#include "command.h"
#include "common/scramble_codec.h"

namespace quarrion::quarrlvl {

// Prints the plain lines of a stored file, each followed by LF, bytes unchanged.
int RunDecode(const Arguments& args, Streams io) {
  if (args.size() != 1) return Fail(io, "usage: quarrlvl decode FILE");
  Expected<LineList> lines = LoadDecoded(args[0]);
  if (!lines) return Fail(io, lines.error().message);
  for (const std::string& line : *lines) io.out << line << '\n';
  return kExitOk;
}

}  // namespace quarrion::quarrlvl
