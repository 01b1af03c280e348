// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/line_list.h"
#include "common/scramble_codec.h"

namespace quarrion::shell {

// A fresh folder under the build's scratch folder for each test, named after the test.
class ScratchFolder : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(QUARRION_TEST_SCRATCH) /
           ("shell-" + std::string(info->test_suite_name()) + "-" + info->name());
    // Clearing at the start, not at teardown, gives an empty folder even after a run that was cut
    // short.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }

  std::filesystem::path WriteRaw(const std::filesystem::path& relative, const std::string& bytes) {
    const std::filesystem::path path = dir_ / relative;
    // Parents are made on demand, so "game/levels/beginer.lvl" works in an empty folder.
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::filesystem::path WriteStored(const std::filesystem::path& relative, LineList lines) {
    // The lines are encoded in place, hence the parameter by value: the caller's list stays
    // readable.
    EncodeLines(lines);
    return WriteRaw(relative, JoinLines(lines));
  }
  static std::string ReadRaw(const std::filesystem::path& path) {
    // A missing file reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dir_;
};

}  // namespace quarrion::shell
