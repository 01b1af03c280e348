// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "common/atomic_file.h"
#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "document_test_support.h"
#include "editor/document/file_commands.h"

namespace quarrion::editor {
namespace {

namespace fs = std::filesystem;

// A set unlike a new document: every level has its own name, numbers and a few cells.
LevelSet SampleSet() {
  LevelSet set = NewLevelSet();
  for (int n = 1; n <= kLevelsPerSet; ++n) {
    // Level numbers count from 1 and the array from 0, so level n sits at index n - 1. Level 3,
    // for example, becomes "Cave 3" with time 103, cost 3, bonus 5 and required 43. Even level 20
    // (time 120, cost 20, bonus 22, required 60) stays inside the field ranges, so storing a
    // level's fields does not clamp these values.
    LevelRecord& level = set.levels[static_cast<std::size_t>(n - 1)];
    level.name = "Cave " + std::to_string(n);
    level.time = 100 + n;
    level.cost = n;
    level.costBonus = n + 2;
    level.required = 40 + n;
    // One exit and one Tobbin let a level pass the check made before a set is saved, so a test can
    // break a single level by overwriting its Tobbin. The column moves with n, which makes a level
    // that landed in the wrong slot compare unequal.
    level.at(n, 1) = Element::Exit;
    level.at(n, 2) = Element::Tobbin;
  }
  set.description = "Twenty caves";
  set.author = "A. Digger";
  return set;
}

// Answers to dialogs are queued in dialogs_ before a command runs, and game starts are looked up
// in shell_ afterwards. commands_ is optional because it is built in SetUp from dir_, after the
// base class has done its own set-up. It is declared last, so it is destroyed before the document,
// dialogs and shell it was given.
class FileCommandsTest : public ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    fs::create_directories(dir_ / "editor");
    commands_.emplace(document_, dialogs_, shell_, EditorPlaces{dir_ / "editor", dir_ / "data"});
  }

  // The lines are encoded as they are, without being checked as a level or a set. A test can
  // therefore pass malformed lines and reach the parser's errors through a file that still
  // decodes. SaveEncoded's result is true on failure, hence EXPECT_FALSE.
  fs::path WritePlain(const std::string& name, const LineList& plain) {
    const fs::path path = dir_ / name;
    EXPECT_FALSE(SaveEncoded(path, plain));
    return path;
  }
  fs::path WriteSample(const std::string& name) { return WritePlain(name, WriteLevelSet(SampleSet())); }

  // The path is queued first because LoadLevels asks for its file while it runs.
  void Load(const fs::path& path) {
    dialogs_.files.push_back(path);
    commands_->LoadLevels();
  }

  LevelDocument document_;
  ScriptedDialogs dialogs_;
  RecordingShell shell_;
  std::optional<FileCommands> commands_;
};

// The state a failed command must leave as it was, Undo included.
struct Observed {
  LevelSet set;
  LevelFields fields;
  int current;
  std::string caption;
  fs::path path;
  bool saveEnabled;
  LevelSet afterUndo;
  friend bool operator==(const Observed&, const Observed&) = default;
};

// Observing changes the document: the Undo snapshot can be seen only by calling Undo, so the
// visible state is copied first and the result of Undo is added afterwards. A document that a test
// still needs in its edited state must not be passed here.
Observed Observe(LevelDocument& document) {
  Observed seen{document.set(), document.fields(), document.currentLevel(), document.Caption(),
                document.documentPath(), document.saveEnabled(), {}};
  document.Undo();
  seen.afterUndo = document.set();
  return seen;
}

TEST(DocumentName, IsTheFileNameLessItsLastFourCharacters) {
  struct Case {
    const char* path;
    const char* name;
  };
  // The cut counts characters and does not look for a dot: "caves.level" has 11 characters and
  // keeps the first 7, "caves.l". A name of exactly four characters or fewer gives an empty name,
  // while the path is still bound and saving is still enabled.
  const Case cases[] = {{"/sets/caves.lvl", "caves"}, {"/sets/caves.level", "caves.l"},
                        {"/sets/my set.lv1", "my set"}, {"/sets/abcd", ""}, {"/sets/ab", ""}};
  for (const Case& c : cases) {
    LevelDocument document;
    document.BindToFile(c.path);
    EXPECT_EQ(document.Caption(), std::string("Editor for Quarrion - ") + c.name) << c.path;
    EXPECT_EQ(document.documentPath(), c.path);
    EXPECT_TRUE(document.saveEnabled());
  }
}

TEST_F(FileCommandsTest, ReadingFailuresLeaveTheDocumentAsItWas) {
  LineList withDemos = WriteLevelSet(SampleSet());
  // Twenty extra lines after a complete set are enough for it to be refused, even though the
  // levels before them are valid.
  withDemos.insert(withDemos.end(), 20, std::string(50, static_cast<char>(129)));
  LineList badSetNumber = WriteLevelSet(SampleSet());
  badSetNumber[4 * kLevelBlockLines + 1] = "TIME=105 COST=x5 COSTADD=07 JUVCVOT=45 ";
  LineList badLevelNumber = WriteLevelBlock(NewLevel(1));
  badLevelNumber[1] = "TIME=020 COST=01 COSTADD=01 JUVCVOT=   ";
  fs::create_directories(dir_ / "folder.lvl");

  struct Case {
    const char* name;
    bool set;  // Load levels, or else Load and insert level
    fs::path file;
    std::string message;  // shown text, or for a bad field a part of it
  };
  const Case cases[] = {
      {"missing", true, dir_ / "missing.lvl", "File not found"},
      {"folder", true, dir_ / "folder.lvl", "File not found"},
      {"set with demo lines", true, WritePlain("demo.lvl", withDemos), "Not support format!"},
      {"single level as set", true, WritePlain("one.lv1", WriteLevelBlock(NewLevel(1))), "Not support format!"},
      {"bad number in level 5", true, WritePlain("bad.lvl", badSetNumber), "line 90, field COST"},
      {"missing single", false, dir_ / "missing.lv1", "File not found"},
      {"set as single level", false, WriteSample("set.lvl"), "Not support format!"},
      {"bad number in single", false, WritePlain("bad.lv1", badLevelNumber), "field JUVCVOT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelDocument document;
    ScriptedDialogs dialogs;
    FileCommands commands(document, dialogs, shell_, {dir_, dir_});
    document.SwitchToLevel(6);
    document.PlaceElement({4, 4}, Element::Wall);
    // The second placement matters for Undo: the snapshot then holds the wall at (4, 4) but not
    // the one at (5, 5). A failed load that took a snapshot of its own would give a different
    // result after Undo.
    document.PlaceElement({5, 5}, Element::Wall);
    // This name stays in the field and has not reached level 6. If a failing command stored the
    // fields before reading its file, the set would differ from the twin's.
    document.SetNameField("typed");

    LevelDocument twin;  // the same edits, never given the file
    twin.SwitchToLevel(6);
    twin.PlaceElement({4, 4}, Element::Wall);
    twin.PlaceElement({5, 5}, Element::Wall);
    twin.SetNameField("typed");

    dialogs.files.push_back(c.file);
    c.set ? commands.LoadLevels() : commands.LoadAndInsertLevel();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // A bad field's message has more text around the line and field, so a part of it is looked
    // for.
    EXPECT_NE(dialogs.shown[0].text.find(c.message), std::string::npos) << dialogs.shown[0].text;
    EXPECT_EQ(dialogs.shown[0].caption, "Error");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(Observe(document) == Observe(twin));
  }
}

TEST_F(FileCommandsTest, CancelledDialogsDoNothing) {
  // Saving a set checks its levels before asking for a file. Without an exit and a Tobbin in them,
  // "save levels as" would show an error and never reach the dialog that is to be cancelled.
  MakeAllPlayable(document_);
  // This first Observe already calls Undo, and the last one starts from what that left. The two
  // can be equal only if that Undo changes nothing, so no edit that Undo would take back may come
  // before this line.
  const Observed before = Observe(document_);
  struct Case {
    const char* name;
    std::function<void()> run;
    ScriptedDialogs::Asked asked;
  };
  const Case cases[] = {
      {"load levels", [&] { commands_->LoadLevels(); }, {false, {"full levels", "*.lvl", "lvl", "", {}}}},
      {"save levels as", [&] { commands_->SaveLevelsAs(); },
       {true, {"full levels", "*.lvl", "lvl", "Untitled", {}}}},
      {"load and insert", [&] { commands_->LoadAndInsertLevel(); },
       {false, {"single level", "*.lv1", "lv1", "", {}}}},
      {"save current level as", [&] { commands_->SaveCurrentLevelAs(); },
       {true, {"Single level", "*.lv1", "lv1", "", {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_.asked.clear();
    // An empty optional is the scripted form of a cancelled file dialog.
    dialogs_.files.push_back(std::nullopt);
    c.run();
    ASSERT_EQ(dialogs_.asked.size(), 1u);
    EXPECT_EQ(dialogs_.asked[0].save, c.asked.save);
    EXPECT_EQ(dialogs_.asked[0].settings, c.asked.settings);
  }
  dialogs_.answers.push_back(MessageAnswer::Cancel);
  commands_->NewLevels();
  EXPECT_EQ(dialogs_.texts(), std::vector<std::string>{"Current level not saved. Continue?"});
  EXPECT_EQ(dialogs_.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_TRUE(Observe(document_) == before);
  EXPECT_TRUE(fs::is_empty(dir_ / "editor"));
}

TEST_F(FileCommandsTest, LoadLevelsReplacesTheSetAndKeepsTheCurrentLevel) {
  document_.SwitchToLevel(12);
  document_.PlaceElement({30, 10}, Element::Lava);
  // Level 12 is current when the set arrives, so the fields must be refilled from the loaded level
  // 12 and not from level 1.
  Load(WriteSample("deep caves.lvl"));

  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(document_.currentLevel(), 12);
  // The order is name, required, cost, bonus, time. For n = 12 the sample gives 40 + 12 = 52, 12,
  // 12 + 2 = 14 and 100 + 12 = 112.
  EXPECT_EQ(document_.fields(), (LevelFields{"Cave 12", 52, 12, 14, 112}));
  EXPECT_EQ(document_.Caption(), "Editor for Quarrion - deep caves");
  EXPECT_EQ(document_.documentPath(), dir_ / "deep caves.lvl");
  EXPECT_TRUE(document_.saveEnabled());
  // The set's texts share the first line of the file with the name of level 1, in columns filled
  // up with spaces. The padding is kept on reading: 12 + 18 and 9 + 21 characters make 30 for the
  // texts, and 6 + 14 make 20 for the name.
  EXPECT_EQ(document_.description(), "Twenty caves" + std::string(18, ' '));
  EXPECT_EQ(document_.author(), "A. Digger" + std::string(21, ' '));
  EXPECT_EQ(document_.level(1).name, "Cave 1" + std::string(14, ' '));
  // Level 1 is left out because its name comes back padded; the other names stand alone on their
  // lines and return unchanged.
  for (int n = 2; n <= kLevelsPerSet; ++n) EXPECT_EQ(document_.level(n), SampleSet().levels[n - 1]);

  // Undo: the previous document's cells under the loaded names and numbers.
  document_.Undo();
  // The lava shows that loading took a new snapshot. The one left by PlaceElement dates from
  // before the lava, so Undo would otherwise have removed it.
  EXPECT_EQ(document_.level(12).at(30, 10), Element::Lava);
  EXPECT_EQ(document_.level(12).at(12, 1), Element::Sand);
  EXPECT_EQ(document_.level(12).name, "Cave 12");
}

TEST_F(FileCommandsTest, SaveAsAppendsTheExtensionAndSaveWritesTheSameFile) {
  MakeAllPlayable(document_);
  // The name is only in the field here. Finding it in the file below proves that saving stores the
  // fields in the level first.
  document_.SetNameField("First");
  dialogs_.files.push_back(dir_ / "mine");
  commands_->SaveLevelsAs();
  const fs::path saved = dir_ / "mine.lvl";
  ASSERT_TRUE(fs::exists(saved));
  EXPECT_EQ(document_.Caption(), "Editor for Quarrion - mine");
  EXPECT_TRUE(document_.saveEnabled());

  Expected<LineList> lines = LoadDecoded(saved);
  ASSERT_TRUE(lines.ok());
  // "LEVEL First" has 11 characters and 28 spaces follow, so the description starts at offset 39.
  // Its 14 characters and 16 spaces put the author at offset 69.
  EXPECT_EQ((*lines)[0], "LEVEL First" + std::string(28, ' ') + "This levels..." +
                             std::string(16, ' ') + "Created this levels by ..." + std::string(5, ' '));
  EXPECT_EQ((*lines)[22], "LEVEL NONAME2");

  // Load it back and save without changes: the same bytes again, to the same file.
  const std::string first = *ReadWholeFile(saved);
  Load(saved);
  // With the file gone, the comparison below can succeed only if SaveLevels really writes it again
  // at the bound path. The padded name of level 1 must also fit its column without growing.
  fs::remove(saved);
  commands_->SaveLevels();
  EXPECT_EQ(*ReadWholeFile(saved), first);
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.asked.size(), 2u);  // the save-as and the load: Save asks nothing
}

// A file may carry numbers the fields cannot hold: the level shown in the fields gets the nearer
// bounds when it is stored, a level never shown is written back as it was read.
TEST_F(FileCommandsTest, NumbersBeyondTheFieldsAreClampedOnlyForTheLevelShown) {
  LineList lines = WriteLevelSet(SampleSet());
  const std::string outOfRange = "TIME=999 COST=99 COSTADD=00 JUVCVOT=00 ";
  // Index 1 is the number line of level 1, which a new document shows, and the index below is that
  // of level 2, which is never shown.
  lines[1] = outOfRange;
  lines[kLevelBlockLines + 1] = outOfRange;
  const fs::path path = WritePlain("odd numbers.lvl", lines);
  Load(path);
  // Required 00 rises to 1, cost 99 falls to 25, bonus 00 rises to 1 and time 999 falls to 250.
  EXPECT_EQ(document_.fields(), (LevelFields{"Cave 1" + std::string(14, ' '), 1, 25, 1, 250}));

  commands_->SaveLevels();
  Expected<LineList> saved = LoadDecoded(path);
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ((*saved)[1], "TIME=250 COST=25 COSTADD=01 JUVCVOT=01 ");
  EXPECT_EQ((*saved)[kLevelBlockLines + 1], outOfRange);
}

TEST_F(FileCommandsTest, SavingASetChecksEveryLevelFirst) {
  // A new document: Save levels is disabled, so nothing at all happens.
  commands_->SaveLevels();
  EXPECT_TRUE(dialogs_.shown.empty());

  // Save levels as: level 1 has no exit; no dialog, nothing written.
  commands_->SaveLevelsAs();
  EXPECT_EQ(dialogs_.shown, (std::vector<Message>{
                                {"Exit not found", "Error level1", MessageIcon::Error, MessageButtons::Ok}}));
  EXPECT_TRUE(dialogs_.asked.empty());

  // A loaded set with a broken level 9: Save stops at it and keeps the file as it was.
  const fs::path path = WriteSample("set.lvl");
  commands_->LoadLevelsFrom(path);  // as a set named on the command line
  const std::string old = *ReadWholeFile(path);
  document_.SwitchToLevel(9);
  // The sample has the Tobbin of level 9 at (9, 2), so sand there leaves none. Levels 1 to 8 still
  // pass, and the check has to get as far as level 9 to fail.
  document_.InsertElement({9, 2}, Element::Sand);
  dialogs_.shown.clear();
  commands_->SaveLevels();
  EXPECT_EQ(dialogs_.texts(), std::vector<std::string>{"Tobbin must be 1"});
  EXPECT_EQ(*ReadWholeFile(path), old);
}

TEST_F(FileCommandsTest, NewLevelsAfterOkResetsTheDocumentAndTheSetTexts) {
  Load(WriteSample("set.lvl"));
  document_.SwitchToLevel(7);
  document_.SelectElement(Element::Lava);
  dialogs_.answers.push_back(MessageAnswer::Ok);
  commands_->NewLevels();
  // Comparing whole sets covers the description and author too. Reset alone keeps those texts, so
  // the command has to restore them itself.
  EXPECT_EQ(document_.set(), NewLevelSet());
  EXPECT_EQ(document_.currentLevel(), 1);
  EXPECT_EQ(document_.selectedElement(), Element::Hole);
  EXPECT_EQ(document_.Caption(), "Editor for Quarrion - Untitled");
  EXPECT_FALSE(document_.saveEnabled());
}

TEST_F(FileCommandsTest, LoadAndInsertReplacesOnlyTheCurrentLevel) {
  // Level 5 of the sample goes into level 3, so its number in the source set plays no part.
  LevelRecord odd = SampleSet().levels[4];
  odd.at(0, 7) = Element::Wall;  // a border cell: a file may put anything there
  odd.name = "Inserted";
  document_.SwitchToLevel(3);
  document_.PlaceElement({20, 9}, Element::Diamond);
  document_.PlaceElement({21, 9}, Element::Diamond);
  const LevelSet before = document_.set();

  dialogs_.files.push_back(WritePlain("odd.lv1", WriteLevelBlock(odd)));
  commands_->LoadAndInsertLevel();
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(document_.level(3), odd);
  EXPECT_EQ(document_.fields(), FieldsOf(odd));
  for (int n : {1, 2, 4, 20}) EXPECT_EQ(document_.level(n), before.levels[n - 1]);
  // A single-level file does not become the document's file: the caption stays untitled and Save
  // stays disabled.
  EXPECT_EQ(document_.Caption(), "Editor for Quarrion - Untitled");
  EXPECT_FALSE(document_.saveEnabled());
  document_.Undo();
  EXPECT_EQ(document_.level(3).at(20, 9), Element::Diamond);
  EXPECT_EQ(document_.level(3).at(0, 7), Element::Granite);
}

TEST_F(FileCommandsTest, SaveCurrentLevelAsWritesAnUncheckedLevelOverAnOldFile) {
  document_.SwitchToLevel(2);
  // Two Tobbins and no exit would fail the check of a set save or a test run. A single level is
  // written without it, so unfinished work can be kept.
  document_.InsertElement({4, 4}, Element::Tobbin);
  document_.InsertElement({5, 4}, Element::Tobbin);
  document_.SetNameField("Two toads");
  document_.SetNumberField(NumberField::Time, 250);
  // The temporary stream closes at the end of this statement, so the old file is complete on disk
  // before the command replaces it.
  std::ofstream(dir_ / "two.lv1") << "an older file";

  dialogs_.files.push_back(dir_ / "two");
  commands_->SaveCurrentLevelAs();
  EXPECT_TRUE(dialogs_.shown.empty());
  Expected<LevelRecord> back = LoadSingleLevelFile(dir_ / "two.lv1");
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_EQ(*back, document_.level(2));
  EXPECT_EQ(back->name, "Two toads");
  EXPECT_EQ(back->time, 250);
  EXPECT_EQ(document_.Caption(), "Editor for Quarrion - Untitled");
}

TEST_F(FileCommandsTest, TestRunWritesTheLevelThenStartsTheGameBesideTheEditor) {
  const fs::path editor = dir_ / "editor";
  const fs::path testFile = editor / "~.lv1";
  // Both variants use the same path, so the folder must be removed before the program can be
  // created. The program also needs its execute permission, which owner_all includes.
  const auto makeGame = [&](bool program) {
    if (program) {
      std::ofstream(editor / "Quarrgame") << "#!/bin/sh\n";
      fs::permissions(editor / "Quarrgame", fs::perms::owner_all);
    } else {
      fs::create_directories(editor / "Quarrgame");  // a folder is no program
    }
  };

  // A level that fails its check: its message, nothing written, nothing started.
  document_.InsertElement({2, 2}, Element::Exit);
  commands_->TestCurrentLevel();
  EXPECT_EQ(dialogs_.texts(), std::vector<std::string>{"Tobbin must be 1"});
  EXPECT_FALSE(fs::exists(testFile));

  // No game: the file is written all the same.
  document_.InsertElement({3, 3}, Element::Tobbin);
  document_.SetNameField("Try me");
  dialogs_.shown.clear();
  makeGame(false);
  commands_->TestCurrentLevel();
  EXPECT_EQ(dialogs_.shown, (std::vector<Message>{{"Executable Quarrion not found", "Error",
                                                   MessageIcon::Error, MessageButtons::Ok}}));
  Expected<LevelRecord> written = LoadSingleLevelFile(testFile);
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(written->name, "Try me");
  EXPECT_TRUE(shell_.starts.empty());

  // With the game: started from the editor's folder with the file's name as its one argument.
  fs::remove(editor / "Quarrgame");
  makeGame(true);
  dialogs_.shown.clear();
  commands_->TestCurrentLevel();
  EXPECT_TRUE(dialogs_.shown.empty());
  ASSERT_EQ(shell_.starts.size(), 1u);
  EXPECT_EQ(shell_.starts[0].program, editor / "Quarrgame");
  EXPECT_EQ(shell_.starts[0].arguments, std::vector<std::string>{"~.lv1"});
  EXPECT_EQ(shell_.starts[0].workingFolder, editor);

  // A game that fails to start: the message with the system's reason under it.
  shell_.failure = "Permission denied";
  // The run before showed no message, so the list holds just this failure.
  commands_->TestCurrentLevel();
  EXPECT_EQ(dialogs_.texts(), std::vector<std::string>{"Executable Quarrion not found\nPermission denied"});
}

// "Save levels as..." opens beside the document's own file, and where it was last for a new one.
TEST_F(FileCommandsTest, SaveLevelsAsOpensInTheFolderOfTheDocument) {
  // The new document must pass the level check or the first dialog would not open. The sample set
  // loaded later passes as it is.
  MakeAllPlayable(document_);
  dialogs_.files.push_back(std::nullopt);
  commands_->SaveLevelsAs();
  Load(WriteSample("deep caves.lvl"));
  dialogs_.files.push_back(std::nullopt);
  commands_->SaveLevelsAs();
  // The load asks for a file as well and takes index 1, so the two save dialogs are at 0 and 2.
  ASSERT_EQ(dialogs_.asked.size(), 3u);
  EXPECT_EQ(dialogs_.asked[0].settings.folder, fs::path());
  EXPECT_EQ(dialogs_.asked[2].settings.folder, dir_);
  EXPECT_EQ(dialogs_.asked[2].settings.fileName, "deep caves");
}

TEST_F(FileCommandsTest, PlayingASolutionIsATestRunWithTheMovesAsTheGamesInput) {
  const fs::path editor = dir_ / "editor";
  std::ofstream(editor / "Quarrgame") << "#!/bin/sh\n";
  fs::permissions(editor / "Quarrgame", fs::perms::owner_all);
  document_.InsertElement({2, 2}, Element::Exit);
  document_.InsertElement({3, 3}, Element::Tobbin);
  commands_->PlaySolution("R3 D2 l");
  EXPECT_TRUE(dialogs_.shown.empty());
  ASSERT_EQ(shell_.starts.size(), 1u);
  // The moves stay one argument despite their spaces, and the level file comes last, after the
  // option and its value.
  EXPECT_EQ(shell_.starts[0].arguments, (std::vector<std::string>{"--replay", "R3 D2 l", "~.lv1"}));
  EXPECT_EQ(shell_.starts[0].workingFolder, editor);
  EXPECT_EQ(LoadSingleLevelFile(editor / "~.lv1")->at(3, 3), Element::Tobbin);
}

}  // namespace
}  // namespace quarrion::editor
