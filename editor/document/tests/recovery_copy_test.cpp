// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "document_test_support.h"
#include "editor/document/recovery_copy.h"

namespace quarrion::editor {
namespace {

namespace fs = std::filesystem;

class RecoveryCopyTest : public ScratchTest {
 protected:
  fs::path File() const { return dir_ / "data" / kRecoveryFileName; }

  // What an editor that was killed leaves: its document written and nothing else.
  void LeaveCopyOf(LevelDocument& document) {
    RecoveryCopy copy(document, File());
    ASSERT_FALSE(copy.Write());
  }

  // A new editor's start-up with `answer` ready for the question.
  Expected<bool> StartWith(LevelDocument& fresh, std::optional<MessageAnswer> answer) {
    if (answer) dialogs_.answers.push_back(*answer);
    RecoveryCopy copy(fresh, File());
    return copy.Offer(dialogs_);
  }

  ScriptedDialogs dialogs_;
};

// Everything the fields show comes back: the current level's name and numbers before they were
// stored, the set's texts, the cells, the current level, and a name and path of any bytes.
TEST_F(RecoveryCopyTest, LinesKeepTheWholeDocumentAsTheFieldsShowIt) {
  LevelDocument document;
  document.SwitchToLevel(7);
  document.PlaceElement({5, 5}, Element::Lava);
  document.SetNameField("Hot cave");
  document.SetNumberField(NumberField::Time, 135);
  document.SetDescription("Lava everywhere");
  document.BindToFile(fs::path("/caves/\xff\xfe odd/hot.lvl"));
  const RecoveredDocument state = RecoverableStateOf(document);
  EXPECT_EQ(state.set.levels[6].name, "Hot cave");
  EXPECT_EQ(state.set.levels[6].time, 135);

  LineList stored = RecoveryLines(state);
  EncodeLines(stored);
  DecodeLines(stored);
  const Expected<RecoveredDocument> read = ReadRecoveryLines(stored, "copy");
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(*read, state);
  EXPECT_EQ(read->path, fs::path("/caves/\xff\xfe odd/hot.lvl"));
  EXPECT_EQ(read->currentLevel, 7);
}

TEST_F(RecoveryCopyTest, MalformedCopiesAreRefusedWithAReason) {
  const LineList good = RecoveryLines(RecoverableStateOf(LevelDocument()));
  struct Case {
    const char* name;
    std::size_t line;
    std::string text;
  };
  const Case cases[] = {
      {"header", 0, "QUARREDIT RECOVERY 9"},
      {"odd hex", 1, "NAME=abc"},
      {"not hex", 2, "PATH=zz"},
      {"level 21", 3, "LEVEL=21"},
      {"level text", 3, "LEVEL=x"},
      {"missing key", 4, "thumbnail"},
      {"number", 7, "TIME=1x0 COST=01 COSTADD=01 JUVCVOT=01 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineList lines = good;
    lines[c.line] = c.text;
    const Expected<RecoveredDocument> read = ReadRecoveryLines(lines, "copy");
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("copy"), std::string::npos);
  }
  LineList shorter = good;
  shorter.pop_back();
  EXPECT_FALSE(ReadRecoveryLines(shorter, "copy").ok());
}

// A copy is offered only when it holds work its document's file does not; Yes restores it under
// its old name and path, No removes it. Nothing else is ever asked or changed.
TEST_F(RecoveryCopyTest, StartUpOffersOnlyADifferentCopyOnce) {
  LevelDocument untouched;
  EXPECT_FALSE(*StartWith(untouched, std::nullopt));  // no copy at all
  LeaveCopyOf(untouched);
  EXPECT_FALSE(*StartWith(untouched, std::nullopt));  // a copy of a new document is nothing to offer
  EXPECT_TRUE(dialogs_.shown.empty());

  LevelSet saved = NewLevelSet();
  saved.levels[2].name = "Saved";
  const fs::path setFile = dir_ / "caves.lvl";
  ASSERT_FALSE(SaveLevelSetFile(setFile, saved));
  LevelDocument loaded;
  ASSERT_TRUE(LoadLevelSetFile(setFile).ok());
  loaded.ReplaceLevels(*LoadLevelSetFile(setFile));
  loaded.BindToFile(setFile);
  LeaveCopyOf(loaded);
  LevelDocument fresh;
  EXPECT_FALSE(*StartWith(fresh, std::nullopt));  // the same as the file it came from
  EXPECT_TRUE(dialogs_.shown.empty());

  loaded.SwitchToLevel(3);
  loaded.PlaceElement({8, 8}, Element::Diamond);
  loaded.SetNameField("Edited");
  loaded.SetNumberField(NumberField::Required, 42);
  LeaveCopyOf(loaded);
  EXPECT_TRUE(*StartWith(fresh, MessageAnswer::Yes));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(fresh.currentLevel(), 3);
  EXPECT_EQ(fresh.level(3).at(8, 8), Element::Diamond);
  EXPECT_EQ(fresh.fields(), (LevelFields{"Edited", 42, 1, 1, 20}));
  EXPECT_EQ(fresh.Caption(), "Editor for Quarrion - caves");
  EXPECT_EQ(fresh.documentPath(), setFile);
  EXPECT_TRUE(fresh.saveEnabled());
  EXPECT_TRUE(fs::exists(File()));

  LevelDocument declining;
  EXPECT_FALSE(*StartWith(declining, MessageAnswer::No));
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(declining.set(), NewLevelSet());

  // A copy whose file has gone is offered: the copy is all that is left of that work.
  LeaveCopyOf(fresh);
  fs::remove(setFile);
  LevelDocument another;
  EXPECT_FALSE(*StartWith(another, MessageAnswer::No));
  EXPECT_EQ(dialogs_.shown.size(), 3u);
}

TEST_F(RecoveryCopyTest, AnUnreadableCopyIsLeftAsItIsAndToldAbout) {
  fs::create_directories(File().parent_path());
  ASSERT_FALSE(SaveEncoded(File(), {"not a recovery copy"}));
  LevelDocument document;
  const Expected<bool> offered = StartWith(document, std::nullopt);
  ASSERT_FALSE(offered.ok());
  EXPECT_NE(offered.error().message.find(kRecoveryFileName), std::string::npos);
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Written only when the document changed since the start or the last write, atomically.
TEST_F(RecoveryCopyTest, WritesOnlyAfterAChange) {
  LevelDocument document;
  RecoveryCopy copy(document, File());
  copy.Start();
  EXPECT_FALSE(copy.WriteIfChanged());
  EXPECT_FALSE(fs::exists(File()));
  document.SetAuthor("Me");  // the fields count, though they tell no listener
  EXPECT_FALSE(copy.WriteIfChanged());
  ASSERT_TRUE(fs::exists(File()));
  fs::remove(File());
  EXPECT_FALSE(copy.WriteIfChanged());
  EXPECT_FALSE(fs::exists(File()));
  document.PlaceElement({4, 4}, Element::Stone);
  EXPECT_FALSE(copy.WriteIfChanged());
  const Expected<LineList> lines = LoadDecoded(File());
  ASSERT_TRUE(lines.ok());
  const Expected<RecoveredDocument> read = ReadRecoveryLines(*lines, "copy");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->set.author, "Me");
  EXPECT_EQ(read->set.levels[0].at(4, 4), Element::Stone);
}

}  // namespace
}  // namespace quarrion::editor
