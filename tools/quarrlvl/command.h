// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quarrion::quarrlvl {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitCheckFailed = 1;  // what was checked does not hold
inline constexpr int kExitUsage = 2;        // bad usage, or a file that cannot be read

// One subcommand: its arguments (without the program and subcommand names), stdin, stdout and
// stderr. Returns the exit code.
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};
using Arguments = std::vector<std::string>;

int RunDecode(const Arguments& args, Streams io);
int RunEncode(const Arguments& args, Streams io);
int RunInfo(const Arguments& args, Streams io);
int RunSimulate(const Arguments& args, Streams io);
int RunVerify(const Arguments& args, Streams io);
int RunSolve(const Arguments& args, Streams io);

// Runs "quarrlvl <args...>": picks the subcommand by its name.
int RunQuarrlvl(const Arguments& args, Streams io);

// Prints "quarrlvl: <message>" on stderr and returns kExitUsage.
int Fail(Streams io, const std::string& message);

}  // namespace quarrion::quarrlvl
