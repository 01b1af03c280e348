// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/line_list.h"
#include "common/scramble_codec.h"
#include "test_bytes.h"

namespace quarrion {
namespace {

using test::kSeparator;
using test::Scrambled;

// Pins down the stored form of data files byte by byte: how raw bytes split into lines, how plain
// lines become one scrambled line, and how they come back. Reading takes two steps in a fixed
// order, SplitLines and then DecodeLines; writing runs EncodeLines and then JoinLines, which adds
// the final CR LF. The expected bytes are built from the codec's own key and separator, so the
// stored cases fix the layout and not the key.
TEST(ScrambleKey, KeepsEveryPrintableCharacterStorable) {
  EXPECT_NE(kScrambleKey, 0);
  // The bytes that would scramble to 0x00, LF, CR and the separator are 0xE7, 0xED, 0xEA and 0x18,
  // all outside this range.
  for (int c = 0x20; c <= 0x7E; ++c) {
    const int scrambled = c ^ kScrambleKey;
    EXPECT_NE(scrambled, 0x00) << c;
    EXPECT_NE(scrambled, 0x0A) << c;
    EXPECT_NE(scrambled, 0x0D) << c;
    EXPECT_NE(scrambled, 0xFF) << c;
  }
}

TEST(SplitLines, EveryKindOfLineEndEndsALine) {
  struct Case {
    std::string bytes;
    LineList lines;
  };
  // A line end closes a line and opens none, so a final one adds no empty line: CR, CR LF, LF
  // gives three lines.
  const Case cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb\r\n", {"a", "", "b"}},
      {"\r\r\n\n", {"", "", ""}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR are two line ends, not one
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

struct StoredCase {
  const char* what;
  LineList plain;
  std::string stored;  // the saved file's bytes
};

class StoredForm : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredForm, EncodesToTheStoredBytesAndDecodesBack) {
  const StoredCase& c = GetParam();
  LineList lines = c.plain;
  EncodeLines(lines);
  EXPECT_EQ(JoinLines(lines), c.stored);

  LineList loaded = SplitLines(c.stored);
  DecodeLines(loaded);
  // An empty list and a single empty line are both stored as a bare CR LF, so the empty list
  // cannot come back as itself.
  EXPECT_EQ(loaded, c.plain.empty() ? LineList{""} : c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Codec, StoredForm,
    testing::Values(
        StoredCase{"two lines", {"AB", "C"},
                   {Scrambled('A'), Scrambled('B'), kSeparator, Scrambled('C'), '\r', '\n'}},
        StoredCase{"an empty line in the middle", {"AB", "", "C"},
                   {Scrambled('A'), Scrambled('B'), kSeparator, kSeparator, Scrambled('C'), '\r',
                    '\n'}},
        StoredCase{"a trailing empty line", {"A", ""}, {Scrambled('A'), kSeparator, '\r', '\n'}},
        StoredCase{"an empty list", {}, "\r\n"},
        StoredCase{"one empty line", {""}, "\r\n"}));

TEST(DecodeLines, TextWithoutSeparatorsOrLineEndsGivesOneEmptyLine) {
  for (const char* bytes : {"", "\r\n"}) {
    LineList lines = SplitLines(bytes);
    DecodeLines(lines);
    EXPECT_EQ(lines, LineList{""});
  }
}

TEST(DecodeLines, IgnoresWhereTheStoredTextWasBrokenIntoLines) {
  LineList plain = {"LEVEL ONE", "TIME=120", "", "#.*+"};
  LineList stored = plain;
  EncodeLines(stored);
  const std::string text = stored[0];

  // Broken by hand into pieces with every kind of line end, and without its final CR LF.
  std::string broken;
  const char* ends[] = {"\r\n", "\r", "\n"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    broken += text[i];
    // A break follows every third byte and the kinds take turns: i = 2 gives CR LF, 5 a CR, 8 an
    // LF, 11 CR LF again.
    if (i % 3 == 2) broken += ends[(i / 3) % 3];
  }
  for (const std::string& bytes : {JoinLines(stored), text, broken}) {
    LineList lines = SplitLines(bytes);
    DecodeLines(lines);
    EXPECT_EQ(lines, plain);
  }
}

TEST(DecodeLines, UnescapedBytesBehaveAsTheFormatDictates) {
  // The format has no escape: a plain byte that scrambles to the separator reads back as a line
  // break, and one that scrambles to CR or LF is lost on reading.
  const char breaks = static_cast<char>(kLineSeparator ^ kScrambleKey);
  const char lost = static_cast<char>('\n' ^ kScrambleKey);
  LineList lines = {std::string("a") + breaks + "b" + lost + "c"};
  EncodeLines(lines);
  LineList loaded = SplitLines(JoinLines(lines));
  DecodeLines(loaded);
  EXPECT_EQ(loaded, (LineList{"a", "bc"}));
}

TEST(DecodeLines, AnyBytesDecodeWithoutError) {
  std::string garbage;
  // 131 is odd, so each of the 256 byte values turns up 16 times, CR, LF and the separator among
  // them.
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
  LineList lines = SplitLines(garbage);
  DecodeLines(lines);
  EXPECT_FALSE(lines.empty());
}

}  // namespace
}  // namespace quarrion
