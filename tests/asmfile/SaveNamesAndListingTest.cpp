// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "asmfile/FileNames.h"
#include "asmfile/ProgramListing.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "tests/asmfile/AsmFileRig.h"

namespace hc11::test {
namespace {

// Tests two things decided when a program leaves the editor: the layout a file name calls for, and
// how the instruction list is split for printing. The name checks work on the text alone, without
// touching a file. The listing tests fill the list and look at the print job built from it, with
// its font, its pages and the width of each line.
TEST(FileNames, LayoutByNameAndTheSaveAsName) {
    struct Case {
        const char* name;
        bool readsAsProgram;
        bool writesAsProgram;
        const char* saveAsName;
    };
    // Reading wants ".a11" with its dot, in either case, while writing looks at the last three
    // characters only, so PROGA11 differs between the two. The name for saving gains ".asm" only
    // if there is no dot after the last folder separator: the dot in st.u does not count, while
    // the bare one in "PROG." does.
    const Case cases[] = {
        {"PROG", false, false, "PROG.asm"},
        {"PROG.A11", true, true, "PROG.A11"},
        {"prog.a11", true, true, "prog.a11"},
        {"PROG.txt", false, false, "PROG.txt"},
        {"PROGA11", false, true, "PROGA11.asm"},
        {"PROG.", false, false, "PROG."},
        {"A11", false, true, "A11.asm"},
        {".a11", true, true, ".a11"},
        {"/home/st.u/PROG", false, false, "/home/st.u/PROG.asm"},
        {"C:\\my.dir\\PROG", false, false, "C:\\my.dir\\PROG.asm"},
        {"/home/stu/PROG.ASM", false, false, "/home/stu/PROG.ASM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadsAsProgramFile(c.name), c.readsAsProgram);
        EXPECT_EQ(WritesAsProgramFile(c.name), c.writesAsProgram);
        EXPECT_EQ(SaveAsName(c.name), c.saveAsName);
    }
}

TEST(ProgramListing, SixtySixLinesAPageInTheListsFont) {
    struct Case {
        int lines;
        std::vector<std::size_t> pageSizes;
    };
    // The counts sit around multiples of 66: 132 lines fill two pages and start no empty third,
    // and 0 lines give no page.
    const Case cases[] = {
        {0, {}}, {1, {1}}, {65, {65}}, {66, {66}}, {67, {66, 1}}, {132, {66, 66}}, {133, {66, 66, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ProgramRig rig;
        rig.instructionBox.setFontName("Courier New");
        for (int i = 0; i < c.lines; ++i) {
            rig.lines.WriteInstructionLine(code::LDA, kRegA, kModeImmediate, "L" + std::to_string(i), "$10", -1);
        }
        const PrintJob job = BuildListing(rig.lines);
        EXPECT_EQ(job.fontName, "Courier New");
        EXPECT_EQ(job.fontSize, 14);
        std::vector<std::size_t> sizes;
        for (const auto& page : job.pages) sizes.push_back(page.size());
        EXPECT_EQ(sizes, c.pageSizes);
        if (c.lines == 67) {
            EXPECT_EQ(job.pages[1][0], rig.lines.line(66).substr(0, 27));
        }
    }
}

TEST(ProgramListing, OnlyTheFirst27Characters) {
    ProgramRig rig;
    rig.lines.WriteInstructionLine(code::LD, kRegX, kModeIndexedX, "LOOP", "$1234", -1);
    rig.lines.WriteInstructionLine(code::COMMENT, kRegNone, kModeNone, "*short", "", -1);
    rig.lines.WriteInstructionLine(code::COMMENT, kRegNone, kModeNone, "*" + std::string(26, 'c') + "xyz", "", -1);
    const PrintJob job = BuildListing(rig.lines);
    ASSERT_EQ(job.pages.size(), 1u);
    const std::string label = "LOOP   ", mnemonic = "LDX     ", operand = " $1234,X   ";
    // The first line has 7 + 8 + 11 = 26 characters of columns, and one blank makes 27. A shorter
    // line is not padded, and the long comment loses "xyz".
    EXPECT_EQ(job.pages[0], (std::vector<std::string>{label + mnemonic + operand + " ", "*short", "*" + std::string(26, 'c')}));
}

}  // namespace
}  // namespace hc11::test
