// SPDX-License-Identifier: GPL-3.0-or-later
// quarrlvl's move notation on any text. A script it takes gives, step by step, the codes that a
// plain reading of the notation gives (a move letter, then an optional repeat count), and
// "nothing held" after its end; a text it refuses holds something that is not a move or a count
// out of range.
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "game/world/input_code.h"
#include "game/world/move_script.h"

namespace {

using quarrion::fuzz::Require;

constexpr std::string_view kMoves = ".gUuDdLlRr";
constexpr std::size_t kCheckedSteps = 4096;
constexpr long long kMaxRepeat = 1'000'000'000;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first kCheckedSteps codes as the notation reads, or nothing when the text is not a script.
std::optional<std::vector<int>> Expand(std::string_view text, long long& total) {
  std::vector<int> codes;
  total = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSpace(text[i])) {
      ++i;
      continue;
    }
    const std::size_t move = kMoves.find(text[i++]);
    if (move == std::string_view::npos) return std::nullopt;
    long long repeat = 1;
    if (i < text.size() && IsDigit(text[i])) {
      repeat = 0;
      for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (repeat <= kMaxRepeat) repeat = repeat * 10 + (text[i] - '0');
      }
      if (repeat < 1 || repeat > kMaxRepeat) return std::nullopt;
    }
    total += repeat;
    for (long long r = 0; r < repeat && codes.size() < kCheckedSteps; ++r) {
      codes.push_back(quarrion::world::kFirstInputCode + static_cast<int>(move));
    }
  }
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = quarrion::fuzz::AsText(data, size);
  const auto script = quarrion::world::MoveScript::Parse(text);
  long long total = 0;
  const std::optional<std::vector<int>> expected = Expand(text, total);
  Require(script.ok() == expected.has_value(), "the tool takes exactly the scripts of the notation");
  if (!script) return 0;
  for (std::size_t step = 0; step < expected->size(); ++step) {
    Require(script->CodeAt(static_cast<std::int64_t>(step)) == (*expected)[step], "a step's code");
  }
  Require(script->CodeAt(total) == quarrion::world::kFirstInputCode &&
              script->CodeAt(total + kMaxRepeat) == quarrion::world::kFirstInputCode,
          "nothing is held after the last move");
  if (total > 0) {
    Require(quarrion::world::IsInputCode(script->CodeAt(total - 1)), "the last move's code");
  }
  return 0;
}
