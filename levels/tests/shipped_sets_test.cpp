// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "common/line_list.h"
#include "set_source.h"
#include "set_table.h"

namespace quarrion::quarrset {
namespace {

constexpr int kSeeds = 10;  // the seeds quarrlvl verify is run with on the shipped sets

// The shipped sets, each read from its source and its demos measured once for all the tests.
struct ShippedSet {
  std::string name;
  SetSource source;
  std::vector<LevelFigures> figures;
};

const std::map<std::string, ShippedSet>& Sets() {
  static const std::map<std::string, ShippedSet> sets = [] {
    std::map<std::string, ShippedSet> read;
    for (const char* name : {"beginer", "caverns"}) {
      const std::string path = std::string(QUARRION_LEVELS_DIR) + "/" + name + ".set";
      const Expected<std::string> text = ReadWholeFile(path);
      EXPECT_TRUE(text) << path;
      if (!text) continue;
      Expected<SetSource> source = ParseSetSource(SplitLines(*text), path);
      EXPECT_TRUE(source) << source.error().message;
      if (!source) continue;
      std::vector<LevelFigures> figures = MeasureSet(*source, kSeeds);
      read[name] = {name, std::move(*source), std::move(figures)};
    }
    return read;
  }();
  return sets;
}

const ShippedSet& Set(const std::string& name) {
  static const ShippedSet none;
  const auto it = Sets().find(name);
  return it == Sets().end() ? none : it->second;
}

struct Curve {
  const char* set;
  int first;
  int last;
  int minPercent;  // of the time limit left when the demo enters the exit
};

// A demo is a search's nearly best route and a person walks a longer one: the learning set
// leaves room to spare, the expert set less, but never so little that it is a race.
constexpr Curve kCurve[] = {
    {"beginer", 1, 10, 50},
    {"beginer", 11, 20, 40},
    {"caverns", 1, 20, 20},
};

TEST(ShippedSets, EveryDemoLeavesItsShareOfTheTime) {
  for (const Curve& curve : kCurve) {
    const ShippedSet& set = Set(curve.set);
    ASSERT_EQ(set.figures.size(), 20u) << curve.set;
    for (int n = curve.first; n <= curve.last; ++n) {
      const LevelFigures& level = set.figures[static_cast<std::size_t>(n - 1)];
      EXPECT_TRUE(level.verdict.finished) << curve.set << " " << n << ": " << Describe(level.verdict);
      EXPECT_GE(level.verdict.leastTimeLeft * 100, curve.minPercent * level.timeLimit)
          << curve.set << " " << n << " leaves " << level.verdict.leastTimeLeft << " of "
          << level.timeLimit << ", below " << curve.minPercent << "%";
    }
  }
}

TEST(ShippedSets, TheExpertSetIsHarderOnTimeThanTheLearningSet) {
  EXPECT_LT(MedianSharePercent(Set("caverns").figures), MedianSharePercent(Set("beginer").figures));
}

TEST(ShippedSets, NoDemoStandsStillForMoreThanEightyWorldSteps) {
  for (const auto& [name, set] : Sets()) {
    for (const LevelFigures& level : set.figures)
      EXPECT_LE(level.longestStill, 80) << name << " " << level.level << " " << level.name;
  }
}

TEST(ShippedSets, TheFirstLevelIsDoneInUnderAMinuteAtSpeedTwo) {
  // At speed 2 a frame lasts 13 ms and a world step is 8 frames.
  const LevelFigures& first = Set("beginer").figures.at(0);
  ASSERT_TRUE(first.verdict.finished);
  EXPECT_LT(first.verdict.finishStep * 8 * 13, 60'000) << first.verdict.finishStep << " steps";
}

int DifferentInnerCells(const LevelRecord& a, const LevelRecord& b) {
  int different = 0;
  for (int x = 1; x < kCaveWidth - 1; ++x) {
    for (int y = 1; y < kCaveHeight - 1; ++y) different += a.at(x, y) != b.at(x, y) ? 1 : 0;
  }
  return different;
}

// Letter case and a plural ending do not make a name another one.
std::string NameKey(const std::string& name) {
  std::string key;
  std::string word;
  auto endWord = [&] {
    if (word.size() > 3 && word.ends_with("s")) word.pop_back();
    key += word + ' ';
    word.clear();
  };
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      endWord();
    }
  }
  if (!word.empty()) endWord();
  return key;
}

struct Placed {
  std::string where;
  const LevelSource* level;
};

std::vector<Placed> AllLevels() {
  std::vector<Placed> all;
  for (const auto& [name, set] : Sets()) {
    for (std::size_t n = 0; n < set.source.levels.size(); ++n)
      all.push_back({name + " " + std::to_string(n + 1), &set.source.levels[n]});
  }
  return all;
}

TEST(ShippedSets, EveryLevelIsItsOwnInCaveAndName) {
  const std::vector<Placed> all = AllLevels();
  ASSERT_EQ(all.size(), 40u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const LevelRecord& a = all[i].level->record;
      const LevelRecord& b = all[j].level->record;
      // No more than 90% of the 684 inner cells alike.
      EXPECT_GE(DifferentInnerCells(a, b), 68) << all[i].where << " and " << all[j].where;
      EXPECT_NE(NameKey(a.name), NameKey(b.name))
          << all[i].where << " \"" << a.name << "\" and " << all[j].where << " \"" << b.name << "\"";
    }
  }
  EXPECT_EQ(NameKey("Crystal Halls"), NameKey("crystal hall"));
}

// Words players might use for the elements that the game itself does not: the elements are
// stone, diamond, sand, wall, granite, heap of diamond, heap of hole, lava, magic wall, exit and
// Tobbin, and nothing else names them.
constexpr const char* kNotTheGamesWords[] = {"boulder", "rock", "crystal", "gem", "jewel", "fire",
                                             "flame", "guard", "monster", "dirt", "earth", "brick"};

TEST(ShippedSets, NamesAndTeachingLinesNameTheElementsInTheGamesOwnWords) {
  for (const Placed& placed : AllLevels()) {
    for (const std::string& text : {placed.level->record.name, placed.level->teaches}) {
      const std::string words = NameKey(text);
      for (const char* stem : kNotTheGamesWords) {
        const bool found = words.starts_with(stem) || words.find(std::string(" ") + stem) != std::string::npos;
        EXPECT_FALSE(found) << placed.where << ": \"" << text << "\" says " << stem;
      }
    }
  }
}

}  // namespace
}  // namespace quarrion::quarrset
