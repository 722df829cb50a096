// SPDX-License-Identifier: GPL-3.0-or-later
// Whole programs in the style of course exercises, written for ordinary 68HC11 assemblers
// (tests/data/courses): each imports with no line left as a comment, runs to its end with
// no box, and leaves its known values in the RAM.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "machine/Codes.h"
#include "tests/files/ReportFixtures.h"
#include "tests/support/CodePrinting.h"
#include "tests/support/TestsDir.h"

namespace hc11::test {
namespace {

std::string CourseProgram(const std::string& name) {
    return (TestsDir() / "data" / "courses" / name).string();
}

struct CourseCase {
    const char* program;
    std::vector<std::pair<std::string, std::vector<int>>> equates;  // the RAM at the equate's address
    std::vector<std::pair<int, int>> ram;                           // address, value
    std::vector<std::pair<Register, int>> registers;                // register, value
};

void PrintTo(const CourseCase& c, std::ostream* os) { *os << c.program; }

class ImportCourse : public ::testing::TestWithParam<CourseCase> {};

TEST_P(ImportCourse, ImportsRunsAndGivesItsKnownValues) {
    const CourseCase& c = GetParam();
    FilesRig rig;
    rig.importSource(CourseProgram(std::string(c.program) + ".asm"));
    ASSERT_FALSE(rig.platform.shown().empty());
    const std::string closing = rig.platform.shown().back().text;
    EXPECT_NE(closing.find(" 0 could not be translated"), std::string::npos) << closing;
    rig.platform.clearShown();
    rig.parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"}) << "the run needed no box but its end";
    for (const auto& [name, bytes] : c.equates) EXPECT_EQ(RamAtEquate(rig, name, bytes.size()), bytes) << name;
    for (const auto& [address, value] : c.ram) EXPECT_EQ(rig.machine().ram(address), value) << address;
    for (const auto& [reg, value] : c.registers) EXPECT_EQ(rig.machine().reg(reg), value) << "register " << reg;
}

const CourseCase kCourses[] = {
    // 1 + 2 + 11 + 14 + 255: a table written with blanks after its commas.
    {"sum", {{"TOTAL", {0x01, 0x1B}}}, {}, {}},
    // 6! = 720 by a subroutine after END, in the two-field form, on a stack nobody set.
    {"factorial", {{"RESULT", {0x02, 0xD0}}}, {}, {{kRegSP, 0x1EF}, {kRegB, 0}}},
    // Sorted with "0, X" operands; $00 and $FF at the ends, the two $07 kept.
    {"sort", {{"LIST", {0x00, 0x07, 0x07, 0x31, 0x80, 0xFF}}, {"SWAPS", {0}}}, {}, {}},
    // ABX walks the table: the first $2A is at index 2; $55 is not there.
    {"search", {{"INDEX", {2}}, {"NOKEY", {0xFF}}}, {}, {{kRegSP, 0x1EF}}},
    // $B5 has 5 bits set; -6 halves to -3 (ASRA), whose carry 0 goes into VALUE's
    // bit 7 by ROR; LSRD halves $8003 and leaves its bit 0 in the carry.
    {"bits", {{"BITS", {5}}, {"HALF", {0xFD}}, {"VALUE", {0x5A}}, {"WORD", {0x40, 0x01}}}, {}, {}},
    // BCD: 1999 + 0001 = 2000, carry 0; 9999 + 9999 = 9998, carry 1 (every digit a 9).
    {"bcd", {{"SUMS", {0x20, 0x00, 0x00, 0x99, 0x98, 0x01}}}, {}, {}},
    // The reset vector moves into free RAM, off the cells the EQU names give the variables,
    // and the immediate $FFFF stays a number.
    {"vectors", {}, {{0x00, 7}, {0x01, 1}, {0x02, 0xFF}, {0x03, 0xFF}, {0x04, 0xC0}, {0x05, 0x00}},
     {{kRegX, 0xFFFF}}},
};

INSTANTIATE_TEST_SUITE_P(Programs, ImportCourse, ::testing::ValuesIn(kCourses),
                         [](const ::testing::TestParamInfo<CourseCase>& info) { return info.param.program; });

}  // namespace
}  // namespace hc11::test
