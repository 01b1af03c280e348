#include <array>
#include <ostream>
#include <string_view>

#include "command.h"

namespace quarrion::quarrlvl {
namespace {

struct Subcommand {
  std::string_view name;
  std::string_view usage;
  int (*run)(const Arguments&, Streams);
};

constexpr std::array kSubcommands{
    Subcommand{"decode", "decode FILE", RunDecode},
    Subcommand{"encode", "encode IN OUT   (IN may be - for stdin)", RunEncode},
    Subcommand{"info", "info FILE", RunInfo},
    Subcommand{"simulate",
               "simulate FILE [--level N] [--inputs MOVES | --demo] [--steps N] [--seed S] "
               "[--lives N] [--dump]",
               RunSimulate},
    Subcommand{"verify", "verify FILE [--seeds N]", RunVerify},
};

int Usage(Streams io) {
  io.err << "usage: quarrlvl SUBCOMMAND ...\n";
  for (const Subcommand& sub : kSubcommands) io.err << "  quarrlvl " << sub.usage << "\n";
  return kExitUsage;
}

}  // namespace

int Fail(Streams io, const std::string& message) {
  io.err << "quarrlvl: " << message << "\n";
  return kExitUsage;
}

int RunQuarrlvl(const Arguments& args, Streams io) {
  if (args.empty()) return Usage(io);
  for (const Subcommand& sub : kSubcommands) {
    if (args[0] == sub.name) return sub.run(Arguments(args.begin() + 1, args.end()), io);
  }
  io.err << "quarrlvl: unknown subcommand '" << args[0] << "'\n";
  return Usage(io);
}

}  // namespace quarrion::quarrlvl
