// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quarrion::quarrset {

// Runs "quarrset <args...>" with the given streams; returns the exit code (0 done, 1 the demo
// does not finish or none was found, 2 bad usage or a faulty source).
int RunQuarrset(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quarrion::quarrset
