// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>

#include "command.h"

namespace quarrion::quarrlvl::test {

struct ToolRun {
  int code;
  std::string out;
  std::string err;
};

// Runs "quarrlvl <args...>" in-process with the given stdin.
inline ToolRun RunTool(const Arguments& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunQuarrlvl(args, {in, out, err});
  return {code, out.str(), err.str()};
}

}  // namespace quarrion::quarrlvl::test
