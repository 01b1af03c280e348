// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "command.h"

// Passes the arguments after the program name and the standard streams to RunQuarrlvl, returning
// its exit code.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const quarrion::quarrlvl::Arguments args(argv + 1, argv + argc);
  const int code = quarrion::quarrlvl::RunQuarrlvl(args, {std::cin, std::cout, std::cerr});
  std::cout.flush();
  return code;
}
