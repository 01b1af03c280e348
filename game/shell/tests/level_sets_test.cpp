// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/shell/data_paths.h"
#include "game/shell/level_sets.h"
#include "game/shell/tests/scratch_folder.h"
#include "game/world/sound_numbers.h"

namespace quarrion::shell {
namespace {

using world::sound::kExplosionIntoDiamonds;
using world::sound::kPushRefused;

// The tests write small set files into a scratch folder, build a LevelSets over it and check which
// files it lists, which set is current and what its header says. AddSet must run before the
// LevelSets is built, because the object goes on working from the list it took. ChooseCurrent then
// picks a set by name, LoadCurrent reads it, and SwitchToNext both steps and reads, answering with
// a sound and, on success, the lines of the new set.
class LevelSetsTest : public ScratchFolder {
 protected:
  // A stored set whose header names it: description "about <name>", author "by <name>".
  void AddSet(const std::string& folder, const std::string& name) {
    // The header has fixed columns: the description starts at 39 and is 30 wide, so the author
    // starts at 69. Both resize calls pad with spaces to reach those columns; without them the
    // texts would be cut from the wrong places.
    std::string header = "LEVEL " + name;
    header.resize(39, ' ');
    std::string description = "about " + name;
    description.resize(30, ' ');
    header += description + "by " + name;
    WriteStored(std::filesystem::path(folder) / (name + ".lvl"), {header, "second line"});
  }
  LevelSets Shipped() { return LevelSets({dir_ / "levels"}, dir_ / "levels"); }
};

// "_x" comes last, which fixes how case is ignored: '_' sorts after capitals but before small
// letters, so names must be compared as capitals. ALPHA and Alpha are then equal, and the exact
// spelling puts ALPHA first. A file with nothing before ".lvl" is not a set.
TEST_F(LevelSetsTest, ListsSetFilesInNameOrderIgnoringLetterCase) {
  for (const char* name : {"beta", "Alpha", "gamma", "_x", "ALPHA"}) AddSet("levels", name);
  WriteRaw("levels/notes.txt", "not a set");
  WriteRaw("levels/.lvl", "no name");
  EXPECT_EQ(Shipped().FileNames(),
            (std::vector<std::string>{"ALPHA.lvl", "Alpha.lvl", "beta.lvl", "gamma.lvl", "_x.lvl"}));
}

// The user's folder counts only for a copy whose game folder cannot be written (an installed
// one); a build or an unpacked copy plays its own sets alone.
TEST_F(LevelSetsTest, TheUserFolderJoinsTheListOnlyWhereTheGameFolderIsNotWritable) {
  // A user set with the same name as a shipped one replaces it instead of adding an entry: in the
  // last case "beginer" is still listed once, but its path leads to data/levels.
  struct Case {
    bool gameWritable;
    std::vector<const char*> userSets;  // none: the user folder is absent
    std::vector<std::string> listed;
    const char* beginerFolder;          // where the default set is taken from
  };
  const Case cases[] = {
      {true, {}, {"beginer.lvl", "hard.lvl"}, "game/levels"},
      {true, {"mine"}, {"beginer.lvl", "hard.lvl"}, "game/levels"},
      {true, {"beginer"}, {"beginer.lvl", "hard.lvl"}, "game/levels"},
      {false, {}, {"beginer.lvl", "hard.lvl"}, "game/levels"},
      {false, {"mine"}, {"beginer.lvl", "hard.lvl", "mine.lvl"}, "game/levels"},
      {false, {"beginer"}, {"beginer.lvl", "hard.lvl"}, "data/levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gameWritable ? "writable" : "read-only") + " game folder, " +
                 std::to_string(c.userSets.size()) + " user set " +
                 (c.userSets.empty() ? "" : c.userSets[0]));
    // Files of the case before would otherwise stay in data/levels, and the cases that need that
    // folder absent would find it.
    std::filesystem::remove_all(dir_);
    AddSet("game/levels", "beginer");
    AddSet("game/levels", "hard");
    for (const char* name : c.userSets) AddSet("data/levels", name);
    const DataPaths paths(dir_ / "game", dir_ / "data", c.gameWritable);
    LevelSets sets(paths.LevelFolders(), paths.ShippedLevelsFolder());
    EXPECT_EQ(sets.FileNames(), c.listed);
    sets.ChooseCurrent("beginer");
    EXPECT_EQ(sets.currentPath(), dir_ / c.beginerFolder / "beginer.lvl");
    EXPECT_EQ(sets.position(), 0);
    // "mine" is listed in just one case, the one with three names; in the others the choice falls
    // back to the default set.
    sets.ChooseCurrent("mine");
    EXPECT_EQ(sets.currentName(), c.listed.size() == 3 ? "mine" : "beginer");
  }
}

TEST_F(LevelSetsTest, ASetWhoseExtensionIsInCapitalsIsListedChosenAndSwitchedTo) {
  AddSet("levels", "beginer");
  // The stored bytes are copied unchanged, so these files can be loaded like the first one and
  // differ from it in name alone.
  WriteRaw("levels/CAVES.LVL", ReadRaw(dir_ / "levels/beginer.lvl"));
  WriteRaw("levels/Odd.Lvl", ReadRaw(dir_ / "levels/beginer.lvl"));
  LevelSets sets = Shipped();
  EXPECT_EQ(sets.FileNames(), (std::vector<std::string>{"beginer.lvl", "CAVES.LVL", "Odd.Lvl"}));
  sets.ChooseCurrent("CAVES");  // as the settings name it after a run
  EXPECT_EQ(sets.currentPath(), dir_ / "levels/CAVES.LVL");
  EXPECT_EQ(sets.position(), 1);
  EXPECT_TRUE(sets.LoadCurrent());
  EXPECT_EQ(sets.SwitchToNext().sound, kExplosionIntoDiamonds);
  EXPECT_EQ(sets.currentName(), "Odd");
  sets.ChooseCurrent("caves");  // the name itself must match exactly
  EXPECT_EQ(sets.currentName(), "beginer");
}

// The list is A, beginer, C, at positions 0, 1 and 2. Plain byte order would put C before beginer,
// so position 2 for "C" also checks the sorting.
TEST_F(LevelSetsTest, ChoosesTheNamedSetOrTheDefault) {
  for (const char* name : {"A", "beginer", "C"}) AddSet("levels", name);
  struct Case {
    std::string setting;
    std::string current;
    int position;
  };
  const Case cases[] = {
      {"C", "C", 2},
      {"missing", "beginer", 1},
      {"", "beginer", 1},          // a fifth line of seven characters
      {"c", "beginer", 1},         // letter case matters on this file system
      {"../levels/C", "beginer", 1},  // a name never leads out of the level folders
  };
  for (const Case& c : cases) {
    LevelSets sets = Shipped();
    sets.ChooseCurrent(c.setting);
    EXPECT_EQ(sets.currentName(), c.current) << c.setting;
    EXPECT_EQ(sets.position(), c.position) << c.setting;
  }
}

// From B at position 1 the steps go to 2, wrap to 0 and come back to 1. LoadCurrent is not called
// first: the switch itself reads the file and refreshes the description and author.
TEST_F(LevelSetsTest, SwitchingStepsThroughTheSetsAndWrapsAround) {
  for (const char* name : {"A", "B", "C"}) AddSet("levels", name);
  LevelSets sets = Shipped();
  sets.ChooseCurrent("B");
  for (const char* expected : {"C", "A", "B"}) {
    const LevelSets::Switch result = sets.SwitchToNext();
    EXPECT_EQ(result.sound, kExplosionIntoDiamonds);
    ASSERT_TRUE(result.lines.has_value());
    EXPECT_EQ(result.lines->at(1), "second line");
    EXPECT_EQ(sets.currentName(), expected);
    // The description keeps its padding: "about C" is 7 characters, and 23 spaces fill the field
    // of 30.
    EXPECT_EQ(sets.description(), "about " + std::string(expected) + std::string(23, ' '));
    EXPECT_EQ(sets.author(), "by " + std::string(expected));
  }
}

// Position -1 means that the current set is not in the list. One step on from there is 0, so
// switching needs no special case to reach the first set.
TEST_F(LevelSetsTest, AnUnlistedCurrentSetSwitchesToTheFirst) {
  for (const char* name : {"A", "B"}) AddSet("levels", name);
  LevelSets sets({dir_ / "levels"}, dir_ / "elsewhere");
  sets.ChooseCurrent("zzz");  // the default set is not in the list
  EXPECT_EQ(sets.position(), -1);
  sets.SwitchToNext();
  EXPECT_EQ(sets.currentName(), "A");
}

TEST_F(LevelSetsTest, OneSetOnlyRefusesToSwitch) {
  AddSet("levels", "beginer");
  LevelSets sets = Shipped();
  sets.ChooseCurrent("beginer");
  ASSERT_TRUE(sets.LoadCurrent());
  // With one set the step would lead back to the same file, so nothing is returned to load and the
  // texts read earlier stay as they are.
  const LevelSets::Switch result = sets.SwitchToNext();
  EXPECT_EQ(result.sound, kPushRefused);
  EXPECT_FALSE(result.lines.has_value());
  EXPECT_EQ(sets.currentName(), "beginer");
  EXPECT_EQ(sets.description(), "about beginer" + std::string(17, ' '));
}

TEST_F(LevelSetsTest, ASetGoneSinceStartUpKeepsThePreviousOneInUse) {
  for (const char* name : {"A", "B", "C"}) AddSet("levels", name);
  LevelSets sets = Shipped();
  sets.ChooseCurrent("A");
  ASSERT_TRUE(sets.LoadCurrent());
  // The file goes after the list was taken, so the switch still tries B and fails while reading
  // it.
  std::filesystem::remove(dir_ / "levels/B.lvl");
  const LevelSets::Switch gone = sets.SwitchToNext();
  EXPECT_EQ(gone.sound, kPushRefused);
  EXPECT_FALSE(gone.lines.has_value());
  ASSERT_TRUE(gone.error.has_value());
  EXPECT_NE(gone.error->message.find("B.lvl"), std::string::npos);
  // Name and description must change together and after a successful read, or the screen would
  // name a set whose levels are not the ones in play.
  EXPECT_EQ(sets.currentName(), "A");
  EXPECT_EQ(sets.description().substr(0, 7), "about A");
  // The place in the list has moved to B although A is still current. If each step began again at
  // A, it would fail on B every time and C could not be reached.
  EXPECT_EQ(sets.SwitchToNext().sound, kExplosionIntoDiamonds);  // moves on past the gone set
  EXPECT_EQ(sets.currentName(), "C");
}

TEST_F(LevelSetsTest, AShortHeaderGivesEmptyTexts) {
  struct Case {
    std::string header;
    std::string description;
    std::string author;
  };
  // Header lengths around the field limits: 11 characters end before column 39, so both texts are
  // empty; 43 give a description of 4 and no author; 102 give a full description, and an author
  // cut to 30 of its 33 characters.
  const Case cases[] = {
      {"LEVEL short", "", ""},
      {std::string(39, 'n') + "half", "half", ""},
      {std::string(69, 'n') + "author and more than thirty chars", std::string(69, 'n').substr(39),
       "author and more than thirty ch"},
  };
  for (const Case& c : cases) {
    WriteStored("levels/beginer.lvl", {c.header});
    LevelSets sets = Shipped();
    sets.ChooseCurrent("beginer");
    ASSERT_TRUE(sets.LoadCurrent());
    EXPECT_EQ(sets.description(), c.description);
    EXPECT_EQ(sets.author(), c.author);
  }
}

// Both kinds of slash count as separators on every system, and spaces inside the name are kept.
TEST(SetNameOfPath, TakesTheNameAfterTheLastSeparatorWithoutTheExtension) {
  EXPECT_EQ(SetNameOfPath("/game/levels/beginer.lvl"), "beginer");
  EXPECT_EQ(SetNameOfPath("C:\\game\\levels\\Hard One.lvl"), "Hard One");
  EXPECT_EQ(SetNameOfPath("x.lvl"), "x");
}

}  // namespace
}  // namespace quarrion::shell
