// SPDX-License-Identifier: GPL-3.0-or-later
// What a source reading tells those who follow it: the line it is at, counted afresh for
// every reading, and the instruction line each source line wrote.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/files/FilesRig.h"
#include "tests/rig/WindowSide.h"

namespace hc11::test {
namespace {

struct Heard {
    std::vector<int> read;
    std::vector<std::pair<int, int>> produced;
};

void follow(frmCPU_68HC11& form, Heard& heard) {
    MainWindowParts& parts = test::WindowSide::of(form);
    parts.reading.lineRead.connect([&heard](int line) { heard.read.push_back(line); });
    parts.reading.lineProduced.connect([&heard](int line, int at) { heard.produced.emplace_back(line, at); });
}

TEST(ReadingProgress, EveryLineReadAndTheLineItWrote) {
    FilesRig rig;
    Heard heard;
    follow(rig.form, heard);
    const std::string path = rig.file("count.asm", {
                                                       "* counts",    // a comment line is written too
                                                       "",            // a blank line writes nothing
                                                       "        LDAA  #$10",
                                                       "; skipped",
                                                       "        INCA",
                                                   });
    rig.openAsNew(path);
    ASSERT_EQ(rig.lines().size(), 3u);
    EXPECT_EQ(heard.read, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(heard.produced, (std::vector<std::pair<int, int>>{{1, 0}, {3, 1}, {5, 2}}));

    // Appending counts from the new file's first line; its lines follow the program's.
    heard = {};
    rig.openAppend(rig.file("more.asm", {"        DECA", "        CLRA"}));
    EXPECT_EQ(heard.read, (std::vector<int>{1, 2}));
    EXPECT_EQ(heard.produced, (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}}));
}

TEST(ReadingProgress, AReadingStoppedByAFullTableEndsAtThatLine) {
    FilesRig rig;
    std::vector<std::string> source;
    for (int row = 0; row <= kSymbolTableRows; ++row) source.push_back("L" + std::to_string(row));
    Heard heard;
    follow(rig.form, heard);
    rig.openAsNew(rig.file("labels.asm", source));
    ASSERT_FALSE(heard.read.empty());
    // The row past the last that fits is the last line read.
    EXPECT_EQ(heard.read.back(), kSymbolTableRows + 1);
    EXPECT_EQ(heard.produced.size(), static_cast<std::size_t>(kSymbolTableRows));
}

}  // namespace
}  // namespace hc11::test
