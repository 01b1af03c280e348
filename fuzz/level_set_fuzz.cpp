// SPDX-License-Identifier: GPL-3.0-or-later
// Plain lines as a level set: the editor's reader takes exactly 440 lines, and a set it read
// writes out in a form that reads back to the same file; the game's loader reads every level block
// the lines hold and must agree with the editor on each.
#include <memory>

#include "common/level_file.h"
#include "fuzz_input.h"
#include "game/world/recording_host.h"
#include "level_readers.h"

namespace {

using quarrion::LevelSet;
using quarrion::fuzz::Require;

void CheckEditorReading(const quarrion::LineList& lines) {
  LevelSet set;
  const bool read = !quarrion::ReadLevelSet(lines, set, "fuzz input");
  if (!read) return;
  Require(lines.size() == quarrion::kLevelSetLines, "the editor reads 440 lines only");
  const quarrion::LineList written = quarrion::WriteLevelSet(set);
  Require(written.size() == quarrion::kLevelSetLines && written[0].size() == 100,
          "a set is written as 440 lines under a 100-character header");
  LevelSet again;
  Require(!quarrion::ReadLevelSet(written, again, "written set"), "a written set reads back");
  Require(quarrion::WriteLevelSet(again) == written, "a set read back writes the same file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quarrion::LineList lines = quarrion::fuzz::PlainLines(quarrion::fuzz::AsText(data, size));
  quarrion::KindOfLevelFile(lines);
  CheckEditorReading(lines);

  quarrion::world::RecordingHost host;
  host.SetRecording(false);
  quarrion::world::World world(host, std::make_unique<quarrion::world::Mt19937Random>(1));
  world.SetLevelLines(lines, "fuzz input");
  for (int level = 1; level <= quarrion::kLevelsPerSet; ++level) {
    quarrion::fuzz::CheckGameLoadAgainstEditor(world, lines, level, false);
  }
  return 0;
}
