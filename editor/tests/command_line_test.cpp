// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "editor/command_line.h"

using namespace quarrion::editor;
using Mode = CommandLine::Mode;

// Checks how ParseCommandLine turns an argument list into a mode, a level set and an error text.
// One loop runs through a table of rows, and the error text must be empty exactly when the mode is
// not Error.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void readsOptionsAndOneLevelSet() {
    struct Row {
      std::vector<std::string> arguments;
      Mode mode;
      std::optional<std::string> levelSet;
    };
    // Help and Error rows expect no level set even where a file is named; after "--" a leading
    // dash belongs to the name.
    const std::vector<Row> rows{
        {{}, Mode::Edit, std::nullopt},
        {{"caves.lvl"}, Mode::Edit, "caves.lvl"},
        {{"--help"}, Mode::Help, std::nullopt},
        {{"caves.lvl", "-h"}, Mode::Help, std::nullopt},
        {{"--version"}, Mode::Version, std::nullopt},
        {{"--verbose"}, Mode::Error, std::nullopt},
        {{"-x", "caves.lvl"}, Mode::Error, std::nullopt},
        {{"a.lvl", "b.lvl"}, Mode::Error, std::nullopt},
        {{"--", "-odd name.lvl"}, Mode::Edit, "-odd name.lvl"},
    };
    for (const Row& row : rows) {
      const CommandLine line = ParseCommandLine(row.arguments);
      QCOMPARE(line.mode, row.mode);
      QCOMPARE(line.levelSet, row.levelSet);
      QCOMPARE(line.error.empty(), row.mode != Mode::Error);
    }
  }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
