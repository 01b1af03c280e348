// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "quarrset.h"

// Hands the arguments after the program name to RunQuarrset and returns its exit code.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quarrion::quarrset::RunQuarrset(args, std::cout, std::cerr);
}
