// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <ostream>
#include <string_view>

#include "command.h"

namespace quarrion::quarrlvl {
namespace {

// Dispatches the command line: the first argument is looked up in a table of subcommands, and the
// matching function gets the remaining arguments and the streams. The same table produces the
// usage text, so a new row is both runnable and listed. Help and version go to stdout with exit
// code 0, while usage errors go to stderr with kExitUsage.
struct Subcommand {
  std::string_view name;
  std::string_view usage;
  int (*run)(const Arguments&, Streams);
};

// The usage text lists the rows in this order.
constexpr std::array kSubcommands{
    Subcommand{"decode", "decode FILE", RunDecode},
    Subcommand{"encode", "encode IN OUT   (IN may be - for stdin)", RunEncode},
    Subcommand{"info", "info FILE", RunInfo},
    Subcommand{"simulate",
               "simulate FILE [--level N] [--inputs MOVES | --demo] [--steps N] [--seed S] "
               "[--lives N] [--dump]",
               RunSimulate},
    Subcommand{"verify", "verify FILE [--seeds N]", RunVerify},
    Subcommand{"solve", "solve FILE [--level N] [--seconds S] [--seeds K]", RunSolve},
};

void WriteUsage(std::ostream& out) {
  out << "usage: quarrlvl SUBCOMMAND ...\n";
  for (const Subcommand& sub : kSubcommands) out << "  quarrlvl " << sub.usage << "\n";
}

int Usage(Streams io) {
  WriteUsage(io.err);
  return kExitUsage;
}

void WriteHelp(std::ostream& out) {
  out << "quarrlvl: decodes, encodes, checks and plays Quarrion level files.\n";
  WriteUsage(out);
  out << "  quarrlvl --help | --version\n"
         "Exit status: 0 done, 1 a level file failed verify or solve found no route, 2 bad usage or an\nunreadable file.\n";
}

}  // namespace

int Fail(Streams io, const std::string& message) {
  io.err << "quarrlvl: " << message << "\n";
  return kExitUsage;
}

int RunQuarrlvl(const Arguments& args, Streams io) {
  // Must come first, since the tests below read args[0].
  if (args.empty()) return Usage(io);
  if (args[0] == "--help") {
    WriteHelp(io.out);
    return 0;
  }
  if (args[0] == "--version") {
    io.out << "quarrlvl " << QUARRION_VERSION << "\n";
    return 0;
  }
  for (const Subcommand& sub : kSubcommands) {
    // Names must match exactly; the name itself is dropped, so a subcommand's args[0] is its own
    // first argument.
    if (args[0] == sub.name) return sub.run(Arguments(args.begin() + 1, args.end()), io);
  }
  io.err << "quarrlvl: unknown subcommand '" << args[0] << "'\n";
  return Usage(io);
}

}  // namespace quarrion::quarrlvl
