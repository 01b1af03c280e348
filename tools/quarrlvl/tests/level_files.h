// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/level_record.h"
#include "common/line_list.h"
#include "common/scramble_codec.h"

namespace quarrion::quarrlvl::test {

// A level block whose cave is all wall ("o", no random frames) except the rows given, which
// start at row 1 and are filled out with wall to 40 letters.
inline LineList WallLevel(const std::vector<std::string>& rows, const std::string& parameters) {
  LineList lines{"LEVEL walls", parameters};
  for (int y = 0; y < kCaveHeight; ++y) {
    std::string row =
        y >= 1 && y <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(y - 1)] : "";
    row.resize(kCaveWidth, 'o');
    lines.push_back(row);
  }
  return lines;
}

// A scratch folder of its own for each test.
class ToolFiles : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::path(QUARRION_TEST_SCRATCH) /
        ("quarrlvl-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  std::string Save(const char* name, const LineList& plainLines) {
    const std::string path = (dir_ / name).string();
    EXPECT_FALSE(SaveEncoded(path, plainLines));
    return path;
  }
  std::filesystem::path dir_;
};

}  // namespace quarrion::quarrlvl::test
