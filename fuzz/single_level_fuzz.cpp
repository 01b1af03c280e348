// SPDX-License-Identifier: GPL-3.0-or-later
// Plain lines as a single-level file: the editor takes exactly 22 lines, and the game's test run
// loads the same block; the two readers must agree, and the editor's level must write and read
// back unchanged.
#include <memory>

#include "common/level_file.h"
#include "fuzz_input.h"
#include "game/world/recording_host.h"
#include "level_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quarrion::LineList lines = quarrion::fuzz::PlainLines(quarrion::fuzz::AsText(data, size));
  if (quarrion::KindOfLevelFile(lines) != quarrion::LevelFileKind::SingleLevel) return 0;

  quarrion::world::RecordingHost host;
  host.SetRecording(false);
  host.SetTestRun(true);
  quarrion::world::World world(host, std::make_unique<quarrion::world::Mt19937Random>(1));
  world.SetLevelLines(lines, "fuzz input");
  // Twice, so that the second load meets the first one's cave, as a test run's restart does.
  quarrion::fuzz::CheckGameLoadAgainstEditor(world, lines, 0, true);
  quarrion::fuzz::CheckGameLoadAgainstEditor(world, lines, 0, false);
  return 0;
}
