// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "editor/document/level_document.h"

namespace quarrion::editor {
namespace {

// The window redraws only what it is told about, so a change without its notice is a stale screen.
class Recorder : public DocumentListener {
 public:
  void CellsChanged() override { seen.insert("cells"); }
  void LevelShown() override { seen.insert("level"); }
  void SetTextsShown() override { seen.insert("texts"); }
  void TitleChanged() override { seen.insert("title"); }
  void SelectedElementChanged() override { seen.insert("element"); }
  // A set, so repeated notices count once and their order is not tested.
  std::set<std::string> seen;
};

TEST(DocumentListener, EveryVisibleChangeIsAnnounced) {
  using Events = std::set<std::string>;
  struct Case {
    const char* name;
    std::function<void(LevelDocument&)> run;
    Events expected;
  };
  // Declared before the cases because the "loaded set" case captures it by reference.
  LevelSet loaded = NewLevelSet();
  // An empty set means the command must stay silent: switching to level 1, which a new document
  // already shows, painting a border cell, copying, and typing into the fields. A case that runs
  // two commands, such as "undo", expects the notices of both together.
  const Case cases[] = {
      {"reset", [](LevelDocument& d) { d.Reset(); }, {"cells", "level", "title", "element"}},
      {"switch", [](LevelDocument& d) { d.SwitchToLevel(5); }, {"cells", "level"}},
      {"same level", [](LevelDocument& d) { d.SwitchToLevel(1); }, {}},
      {"select", [](LevelDocument& d) { d.SelectElement(Element::Exit); }, {"element"}},
      {"paint", [](LevelDocument& d) { d.PaintSelectedElement({4, 4}); }, {"cells"}},
      {"paint border", [](LevelDocument& d) { d.PaintSelectedElement({0, 4}); }, {}},
      {"insert", [](LevelDocument& d) { d.InsertElement({4, 4}, Element::Lava); }, {"cells"}},
      {"paste", [](LevelDocument& d) { d.Paste({4, 4}); }, {"cells"}},
      {"random", [](LevelDocument& d) { d.RandomStones(kWholeLevel, 2); }, {"cells"}},
      {"undo", [](LevelDocument& d) { d.PlaceElement({2, 2}, Element::Wall); d.Undo(); }, {"cells"}},
      {"copy", [](LevelDocument& d) { d.CopyAllLevel(); }, {}},
      {"typing", [](LevelDocument& d) { d.SetNameField("x"); d.SetAuthor("y"); }, {}},
      {"new set texts", [](LevelDocument& d) { d.ResetSetTexts(); }, {"texts"}},
      {"loaded set", [&](LevelDocument& d) { d.ReplaceLevels(loaded); }, {"cells", "level", "texts"}},
      {"loaded level", [](LevelDocument& d) { d.ReplaceCurrentLevel(NewLevel(9)); }, {"cells", "level"}},
      {"bound to a file", [](LevelDocument& d) { d.BindToFile("/x/set.lvl"); }, {"title"}},
  };
  for (const Case& c : cases) {
    // Each case gets a new document and recorder, so neither edits nor notices carry over from the
    // case before.
    LevelDocument document;
    Recorder recorder;
    // Attached before the command and after construction, so only what the command announces is
    // recorded.
    document.SetListener(&recorder);
    c.run(document);
    // Compares the whole set, so a needless notice fails the case just as a missing one does; the
    // name tells which case it was.
    EXPECT_EQ(recorder.seen, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace quarrion::editor
