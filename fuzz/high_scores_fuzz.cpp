// SPDX-License-Identifier: GPL-3.0-or-later
// "scores.scs" as any first line. The table read from it, written and read again, is the same
// table; after a new entry is stored, as the high-score screen stores a typed name, too.
//
// Input layout: the score (4 bytes), name length N and N name bytes, then the line.
#include <string>

#include "fuzz_input.h"
#include "game/shell/screens/high_score_table.h"

namespace {

using quarrion::fuzz::Require;
using quarrion::shell::HighScoreTable;

// The name screen takes letters, digits and spaces only.
std::string TypedName(std::string_view bytes) {
  static constexpr std::string_view kKeys =
      " 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string name;
  for (const char c : bytes) name += kKeys[static_cast<std::uint8_t>(c) % kKeys.size()];
  return name;
}

void CheckRoundTrip(const HighScoreTable& table) {
  Require(HighScoreTable::FromLine(table.ToLine()) == table, "a written table reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarrion::fuzz::ByteReader in(data, size);
  // A game's score is never negative.
  const auto score = static_cast<std::int32_t>(in.Word() & 0x7FFFFFFF);
  const std::string name = TypedName(in.Take(in.Byte()));
  HighScoreTable table = HighScoreTable::FromLine(in.Rest());
  CheckRoundTrip(table);

  const int rank = table.Rank(score);
  if (rank == 0) return 0;
  table.Store(rank, name, score);
  table.PadNames();
  Require(table.entry(rank).score == std::to_string(score), "the new entry holds the score");
  const int below = rank == quarrion::shell::kHighScoreEntries ? 0 : rank + 1;
  Require(table.Rank(score) == below, "an equal score ranks below the new entry");
  CheckRoundTrip(table);
  return 0;
}
