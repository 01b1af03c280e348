// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/scramble_codec.h"
#include "scratch_folder.h"
#include "screens_rig.h"

namespace quarrion::shell::test {
namespace {

namespace vk = platform::vk;

// A key of the name entry: its code and whether Shift was held.
struct Key {
  int code;
  bool shift = false;
};

// A game that ended with `score` on `level`, its high-score screen running.
void EndGame(ScreensRig& rig, int score, int level = 5) {
  // At most one timed screen may run, so the title's timer is stopped before GameOver brings up
  // the high-score screen.
  rig.timer(kTitleTimer).SetEnabled(false);
  rig.world().state().Score = score;
  rig.world().state().LevelNumber = level;
  rig.screens.state().ScreenMode = kScreenHighScores;
  rig.screens.GameOver();
  // The high-score timer ticks every 100 ms, so 150 ms lets the screen tick before a test types
  // its first key.
  rig.RunFor(150);
}

// One key per tick: only the last key within a tick is acted on.
void Type(ScreensRig& rig, const std::vector<Key>& keys) {
  for (const Key& key : keys) rig.Tap(key.code, 20, 100, key.shift);
}

// Accepts only a to z. Key codes exist for capitals alone, so 'a' becomes the code of 'A'; Shift
// stays false, which is why the typed name comes out in lower case.
std::vector<Key> Letters(const std::string& text) {
  std::vector<Key> keys;
  for (const char c : text) keys.push_back({vk::Letter(static_cast<char>(c - 'a' + 'A'))});
  return keys;
}

// The stored form of a name, filled with spaces on the left to 15 characters. The name must not be
// longer than 15, because the subtraction is unsigned.
std::string Padded(const std::string& name) { return std::string(15 - name.size(), ' ') + name; }

// Types a name on a fresh screen per case, confirms it with Enter and compares the first table
// entry. A name may grow past 15 characters while it is typed; only the stored entry is cut, so
// twenty letters show in full in the prompt but are stored as "abcdefghijklmno".
TEST(NameEntry, TheNameIsTypedWithLettersDigitsAndSpacesAndStoredRightAligned) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    const char* stored;
  };
  std::vector<Key> twenty = Letters("abcdefghijklmnopqrst");
  const Case cases[] = {
      {"Shift on the first letter only", {{vk::Letter('T'), true}, {vk::Letter('O')}, {vk::Letter('B')}}, "Tob"},
      {"twenty letters", twenty, "abcdefghijklmno"},
      {"Backspace on an empty name", {{vk::kBackspace}, {vk::Letter('X')}, {vk::Letter('Y')}, {vk::kBackspace}},
       "x"},
      {"keypad digits", {{vk::kPad0 + 1}, {vk::Digit(1)}, {vk::kPad0 + 9}, {vk::Digit(9)}}, "19"},
      {"space and other keys", {{vk::Letter('A')}, {vk::kSpace}, {vk::kF1}, {vk::kTab}, {vk::Letter('B')}},
       "a b"},
  };
  for (const Case& c : cases) {
    ScreensRig rig;
    // The default entries hold 1000, so 1001 is the lowest score that takes first place and opens
    // the name entry.
    EndGame(rig, 1001);
    Type(rig, c.keys);
    // Throws away what was written while typing, so that the two ticks that follow leave only
    // prompts with the finished name.
    rig.TakeTexts();
    rig.RunFor(200);
    const std::vector<std::string> prompt = rig.TakeTexts();
    Type(rig, {{vk::kEnter}});
    const HighScoreTable& table = rig.screens.highScores();
    EXPECT_EQ(table.entry(1), (HighScoreEntry{Padded(c.stored), "1001"})) << c.what;
    // The new entry pushed the former first one down to second place.
    EXPECT_EQ(table.entry(2), HighScoreTable().entry(1)) << c.what;
    if (c.keys.size() == twenty.size()) {
      // The prompt up to the name is 25 characters and the name is 20, so 45 leaves out the
      // blinking cursor behind it.
      EXPECT_EQ(prompt.back().substr(0, 45), "10 420 Enter yuore name: abcdefghijklmnopqrst");
    }
  }
}

TEST(NameEntry, TheStoredEntryIsWrittenToTheFileAtClose) {
  const std::filesystem::path file = ScratchFolder() / "scores.scs";
  ScreensRig rig;
  EndGame(rig, 1500);
  Type(rig, {{vk::Letter('T'), true}, {vk::Letter('O')}, {vk::Letter('B')}, {vk::kEnter}});
  // Write returns an error value, so false means that it succeeded.
  ASSERT_FALSE(rig.screens.highScores().Write(file));
  const Expected<LineList> lines = LoadDecoded(file);
  ASSERT_TRUE(lines.ok());
  // One entry is a star, 15 characters of name, '#' and the score; with the star of the next entry
  // that makes 1 + 15 + 1 + 4 + 1 = 22.
  EXPECT_EQ(lines->front().substr(0, 22), "*            Tob#1500*");
}

TEST(NameEntry, EscapeDiscardsTheEntryAndTheNameIsOfferedAgainInTheNextQualifyingGame) {
  ScreensRig rig;
  EndGame(rig, 2000);
  Type(rig, Letters("ann"));
  // The long run after Escape gives the wipe back to the title time to finish before the state is
  // checked.
  rig.Tap(vk::kEscape, 20, 1000);
  EXPECT_EQ(rig.screens.highScores(), HighScoreTable());
  EXPECT_TRUE(rig.TimerOn(kTitleTimer));
  EXPECT_FALSE(rig.TimerOn(kHighScoreTimer));
  EXPECT_EQ(rig.screens.state().ScreenMode, kScreenMenus);

  EndGame(rig, 3000);
  rig.TakeTexts();
  rig.RunFor(200);
  const std::vector<std::string> texts = rig.TakeTexts();
  // The name "ann" was never stored, yet it stands in the prompt again before a key is typed: 25
  // characters of prompt plus 3 of name.
  EXPECT_EQ(texts.back().substr(0, 28), "10 420 Enter yuore name: ann");
  Type(rig, {{vk::kEnter}});
  EXPECT_EQ(rig.screens.highScores().entry(1), (HighScoreEntry{Padded("ann"), "3000"}));

  // A score that does not beat the tenth entry asks for no name.
  EndGame(rig, 1000);
  rig.TakeTexts();
  rig.RunFor(300);
  for (const std::string& text : rig.TakeTexts()) EXPECT_EQ(text.find("Enter yuore name"), std::string::npos);
}

// Sends one key while the GAME OVER picture blocks, then checks that the high-score screen did not
// act on it. A letter or digit would lengthen the name, Backspace would shorten "tob", and Escape
// would leave the screen. It relies on Screens::ShowLevelIntro clearing LastKey when ScreenMode is
// already kScreenHighScores.
TEST(NameEntry, AKeyTypedDuringTheGameOverPictureNeverReachesTheNameEntry) {
  struct Case {
    const char* what;
    Key key;
    const char* nameBefore;
  };
  const Case cases[] = {
      {"a letter", {vk::Letter('Q'), true}, ""},
      {"a digit", {vk::Digit(7)}, ""},
      {"Backspace", {vk::kBackspace}, "tob"},
      {"Escape", {vk::kEscape}, ""},
  };
  for (const Case& c : cases) {
    for (const std::int64_t typedAt : {300, 2500}) {  // while GAME OVER shrinks; in its wait
      ScreensRig rig;
      if (*c.nameBefore != '\0') {  // a name typed in an earlier game, offered again
        EndGame(rig, 1001);
        Type(rig, Letters(c.nameBefore));
        // Escape leaves the table alone but keeps the typed name, which is how the next game comes
        // to start with "tob".
        rig.Tap(vk::kEscape, 20, 1000);
      }
      rig.timer(kTitleTimer).SetEnabled(false);
      world::WorldState& game = rig.world().state();
      game.Score = 1200;
      game.LevelNumber = 4;
      game.Lives = 0;
      rig.screens.state().ScreenMode = kScreenHighScores;
      rig.screens.GameOver();
      // The key events are queued before ShowLevelIntro, because that call blocks until the
      // picture is over and takes them in while it waits.
      rig.fake.window.KeyDownAt(rig.Now() + typedAt, c.key.code, c.key.shift);
      rig.fake.window.KeyUpAt(rig.Now() + typedAt + 20, c.key.code, c.key.shift);
      rig.screens.ShowLevelIntro();
      rig.TakeTexts();
      rig.RunFor(100);  // the first tick of the high-score screen
      rig.RunFor(100);  // the second shows what the first did
      const std::vector<std::string> texts = rig.TakeTexts();
      ASSERT_FALSE(texts.empty()) << c.what;
      // Compares the prompt and the earlier name only, leaving out the cursor.
      EXPECT_EQ(texts.back().substr(0, 25 + std::string(c.nameBefore).size()),
                std::string("10 420 Enter yuore name: ") + c.nameBefore)
          << c.what << " at " << typedAt;
      // At most one character may follow the name, the place of the blinking cursor.
      EXPECT_LE(texts.back().size(), 26 + std::string(c.nameBefore).size()) << c.what << " at " << typedAt;
      // Escape acted on here would have stopped this timer and returned to the title.
      EXPECT_TRUE(rig.TimerOn(kHighScoreTimer)) << c.what << " at " << typedAt;
      EXPECT_EQ(rig.screens.state().ScreenMode, kScreenHighScores) << c.what << " at " << typedAt;
    }
  }
}

// Level 21 is kAllLevelsPassed and gets the congratulation, level 5 the condolences. One tick
// writes 13 texts, namely two headings, ten rows and the prompt, so two ticks give 26, with the
// prompts at 12 and 25.
TEST(HighScoreScreen, ShowsTheHeadlineTheTableAndABlinkingCursorBetweenDiamondBorders) {
  for (const int level : {5, 21}) {
    ScreensRig rig;
    EndGame(rig, 1200, level);
    rig.TakeTexts();
    rig.fake.imageG.draws.clear();
    rig.RunFor(200);  // two ticks
    const std::vector<std::string> texts = rig.TakeTexts();
    ASSERT_EQ(texts.size(), 26u);
    const std::string headline = level == 21 ? "We congratulate on passing of all levels!"
                                             : "Our condolences! Yours of Tobbin has died!";
    // The headline is centred by a fixed 10 pixels per character, not by its real width: 41
    // characters give (680 - 410) / 2 = 135.
    const int x = (680 - 10 * static_cast<int>(headline.size())) / 2;
    EXPECT_EQ(texts[0], std::to_string(x) + " 40 " + headline);
    EXPECT_EQ(texts[1], "250 80 The best of 10 players:");
    EXPECT_EQ(texts[2], "10 120            Plim       -         1000");
    // Ten rows, 30 pixels apart, run from y 120 to 120 + 9 * 30 = 390.
    EXPECT_EQ(texts[11], "10 390            Plim       -         1000");
    // Exactly one of two successive prompts ends in the underscore.
    EXPECT_NE(texts[12].back() == '_', texts[25].back() == '_');  // the cursor blinks
    EXPECT_EQ(texts[12].substr(0, 24), "10 420 Enter yuore name:");

    ASSERT_EQ(rig.fake.imageG.draws.size(), 80u);  // 20 diamonds at the top, 20 at the bottom
    // Checks the 40 draws of the first tick. Twenty pictures 32 pixels apart span the 640 pixel
    // width, and the lower row starts at 480 - 32 = 448. Any picture from 13 to 16 is accepted.
    for (std::size_t i = 0; i < 40; ++i) {
      const platform::ImageDraw& draw = rig.fake.imageG.draws[i];
      EXPECT_GE(draw.index, 13);
      EXPECT_LE(draw.index, 16);
      EXPECT_EQ(draw.dest.left, 32 * static_cast<int>(i % 20));
      EXPECT_EQ(draw.dest.top, i < 20 ? 0 : 448);
    }
  }
}

TEST(HighScoreScreen, RowsAreWrittenInCourierAndTheRestInArial) {
  ScreensRig rig;
  EndGame(rig, 1200);
  rig.fake.dxDraw.canvas.log.clear();
  rig.RunFor(100);
  std::vector<std::string> fonts;
  for (const std::string& line : rig.fake.dxDraw.canvas.log) {
    // Keeps the lines that begin with "font " and cuts off their last field, leaving the face and
    // size, such as "Courier 18".
    if (line.rfind("font ", 0) == 0) fonts.push_back(line.substr(5, line.rfind(' ') - 5));
  }
  std::vector<std::string> expected = {"Arial 22", "Arial 18"};
  expected.insert(expected.end(), 10, "Courier 18");
  expected.push_back("Arial 18");
  EXPECT_EQ(fonts, expected);
}

}  // namespace
}  // namespace quarrion::shell::test
