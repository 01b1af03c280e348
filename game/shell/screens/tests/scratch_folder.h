// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quarrion::shell::test {

// A fresh folder per test below the build's scratch folder, for tests that write real files.
inline std::filesystem::path ScratchFolder() {
  const std::filesystem::path dir =
      std::filesystem::path(QUARRION_TEST_SCRATCH) /
      ("screens-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace quarrion::shell::test
