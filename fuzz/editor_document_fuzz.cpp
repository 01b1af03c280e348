// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's File menu reading a file: "Load levels" takes a set, "Load and insert level" a
// single level. A file the editor refuses shows one message and leaves the document as it was; a
// file it takes becomes the document's levels, Undo brings the old cells back, and saving what it
// took and loading that again gives the same levels, with the numbers as the fields showed them.
//
// Input layout: one byte (even: a set, odd: a single level), then the file's plain lines, split at
// LF; the harness stores them through the codec.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/level_file.h"
#include "common/scramble_codec.h"
#include "editor/document/file_commands.h"
#include "fuzz_input.h"

namespace {

using quarrion::fuzz::Require;
namespace fs = std::filesystem;
using namespace quarrion;
using namespace quarrion::editor;

// Every file dialog picks the one path it was given; every message is kept and answered OK.
class FixedDialogs : public Dialogs {
 public:
  fs::path file;
  std::vector<Message> shown;

  MessageAnswer ShowMessage(const Message& message) override {
    shown.push_back(message);
    return MessageAnswer::Ok;
  }
  std::optional<fs::path> ChooseFileToOpen(const FileDialogSettings&) override { return file; }
  std::optional<fs::path> ChooseFileToSave(const FileDialogSettings&) override { return file; }
};

class NoShell : public SystemShell {
 public:
  std::optional<std::string> StartDetached(const fs::path&, const std::vector<std::string>&,
                                           const fs::path&) override {
    return std::nullopt;
  }
  void OpenAddress(const std::string&) override {}
};

class NoRandom : public quarrion::editor::StoneFillRandom {
 public:
  void SeedFromClock() override {}
  int Below(int) override { return 0; }
};

constexpr std::string_view kScratchPrefix = "quarrion-fuzz-editor-";

// Folders that processes which have ended left behind (the fuzzer ends its jobs without exit
// handlers).
void RemoveLeftovers(const fs::path& base) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(base, ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kScratchPrefix)) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + kScratchPrefix.size()));
    if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

// Scratch files in memory where there is such a folder, one folder per process. The path is never
// destroyed, so that the exit handler can still remove the folder.
const fs::path& Scratch() {
  static const fs::path& folder = *[] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    RemoveLeftovers(base);
    auto* made = new fs::path(base / (std::string(kScratchPrefix) + std::to_string(::getpid())));
    fs::create_directories(*made);
    return made;
  }();
  static const bool removedAtExit = [] {
    return std::atexit([] {
      std::error_code ec;
      fs::remove_all(Scratch(), ec);
    }) == 0;
  }();
  (void)removedAtExit;
  return folder;
}

void WriteStored(const fs::path& path, LineList lines) {
  EncodeLines(lines);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinLines(lines);
}

std::string WithoutTrailingSpaces(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A set written and read back pads level 1's name and the two set texts with spaces.
bool SameSet(LevelSet a, LevelSet b) {
  for (LevelSet* set : {&a, &b}) {
    set->levels[0].name = WithoutTrailingSpaces(set->levels[0].name);
    set->description = WithoutTrailingSpaces(set->description);
    set->author = WithoutTrailingSpaces(set->author);
  }
  return a == b;
}

struct Snapshot {
  LevelSet set;
  int current;
  LevelFields fields;
  std::string caption;
  fs::path path;
  bool saveEnabled;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const LevelDocument& document) {
  return {document.set(), document.currentLevel(), document.fields(), document.Caption(),
          document.documentPath(), document.saveEnabled()};
}

// The editor's document with its File menu, answered by FixedDialogs.
struct Editor {
  FixedDialogs dialogs;
  NoShell shell;
  LevelDocument document{std::make_unique<NoRandom>()};
  FileCommands commands{document, dialogs, shell, {Scratch(), {}}};

  // Stores the lines as the file the dialogs pick and runs the load command. False when the editor
  // refused the file, after checking that the refusal showed one message and changed nothing.
  bool Load(const char* fileName, const LineList& lines, void (FileCommands::*load)()) {
    dialogs.file = Scratch() / fileName;
    WriteStored(dialogs.file, lines);
    const Snapshot before = Take(document);
    (commands.*load)();
    if (dialogs.shown.empty()) return true;
    Require(dialogs.shown.size() == 1 && Take(document) == before, "a refused file changes nothing");
    return false;
  }
};

void CheckUndo(LevelDocument& document, const LevelSet& before, const LevelSet& loaded) {
  document.Undo();
  for (int n = 0; n < kLevelsPerSet; ++n) {
    Require(document.set().levels[n].cells == before.levels[n].cells, "Undo brings the old cells back");
  }
  LevelSet again = document.set();
  for (int n = 0; n < kLevelsPerSet; ++n) again.levels[n].cells = loaded.levels[n].cells;
  document.ReplaceLevels(again);
}

void LoadSet(const LineList& lines) {
  Editor editor;
  const LevelSet before = editor.document.set();
  if (!editor.Load("in.lvl", lines, &FileCommands::LoadLevels)) return;
  LevelSet expected;
  Require(!ReadLevelSet(lines, expected, "input"), "the editor takes only what the reader takes");
  Require(editor.document.set() == expected && editor.document.documentName() == "in",
          "the set is the file's");
  CheckUndo(editor.document, before, expected);

  editor.dialogs.file = Scratch() / "out.lvl";
  editor.commands.SaveLevelsAs();
  if (!editor.dialogs.shown.empty()) return;  // a level fails the checks: nothing is written
  const LevelSet saved = editor.document.set();
  editor.commands.LoadLevels();
  Require(editor.dialogs.shown.empty() && SameSet(editor.document.set(), saved),
          "a saved set loads back");
}

void InsertLevel(const LineList& lines) {
  Editor editor;
  if (!editor.Load("in.lv1", lines, &FileCommands::LoadAndInsertLevel)) return;
  LevelRecord expected;
  Require(!ReadLevelBlock(lines, 0, expected, "input"), "the editor takes only what the reader takes");
  Require(editor.document.currentRecord() == expected, "the current level is the file's");
  Require(FieldsOf(expected) == editor.document.fields(), "the fields show the inserted level");

  // The fields show numbers within their ranges, and saving stores the fields into the level.
  LevelRecord shown = expected;
  StoreFields(FieldsOf(expected), shown);
  editor.dialogs.file = Scratch() / "out.lv1";
  editor.commands.SaveCurrentLevelAs();
  editor.commands.LoadAndInsertLevel();
  Require(editor.dialogs.shown.empty() && editor.document.currentRecord() == shown,
          "a saved level loads back as the fields showed it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarrion::fuzz::ByteReader in(data, size);
  const bool single = (in.Byte() & 1) != 0;
  const LineList lines = quarrion::fuzz::PlainLines(in.Rest());
  // Only lines the codec can store come back from a file as they went in.
  if (!std::all_of(lines.begin(), lines.end(), quarrion::fuzz::Storable)) return 0;
  if (single) {
    InsertLevel(lines);
  } else {
    LoadSet(lines);
  }
  return 0;
}
