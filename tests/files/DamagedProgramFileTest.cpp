// SPDX-License-Identifier: GPL-3.0-or-later
// A program file is read as written, so a hand-edited or damaged one can hold lines no entry
// makes: they run without undefined behaviour, and every register keeps its width.

#include <gtest/gtest.h>

#include "machine/Codes.h"
#include "tests/files/FilesRig.h"
#include "tests/support/CodePrinting.h"
#include "tests/support/BoxDescription.h"

namespace hc11::test {
namespace {

const std::string kIllegalTarget =
    Describe("Error, illegal address mode in GetOPerand2 :  5", "", MsgIcon::None, MsgButtons::OK);

void ExpectEveryRegisterInItsWidth(Machine& machine) {
    for (const Register reg : {kRegA, kRegB, kRegD, kRegCCR, kRegX, kRegY, kRegSP}) {
        SCOPED_TRACE(reg);
        EXPECT_GE(machine.reg(reg), 0);
        EXPECT_LT(machine.reg(reg), 1 << RegisterWidth(reg));
    }
    EXPECT_EQ(machine.reg(kRegD), machine.reg(kRegA) * 256 + machine.reg(kRegB));
}

TEST(DamagedProgramFile, ADataLoadWithTheTargetModeIsRefused) {
    FilesRig rig;
    rig.setReg(kRegB, 0x42);
    ASSERT_TRUE(rig.parts.fileMenu.openAsNew(
        rig.file("LDAB.A11", {"   ", "===", "   ", "===", "       LDAB     $2d3f        0    5    1   -1 "})));
    rig.platform.clearShown();
    rig.parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.machine().reg(kRegB), 0);
    ASSERT_FALSE(rig.platform.shown().empty());
    EXPECT_EQ(Describe(rig.platform.shown()[0]), kIllegalTarget);
    ExpectEveryRegisterInItsWidth(rig.machine());
}

// A subtraction in the target mode, called again and again: the operand is refused every
// time, and A never leaves its eight bits however long the loop runs.
TEST(DamagedProgramFile, ASubtractionLoopWithTheTargetModeStaysInItsWidth) {
    FilesRig rig;
    rig.setReg(kRegA, 0x10);
    rig.setReg(kRegSP, 0x1EF);
    ASSERT_TRUE(rig.parts.fileMenu.openAsNew(rig.file("SUBA.A11", {
        "LOOP", " 0 ", "   ", "===", "   ", "===",
        "LOOP                         33  -1   -1    0 ",
        "       SUBA     ABCDEF       3    5    0   -1 ",
        "       BSR      LOOP         51   5   -1    0 ",
    })));
    rig.platform.clearShown();
    rig.platform.atYield(600, [&] { rig.parts.runMenu.mnuRunAbort_Click(); });
    rig.parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_FALSE(rig.parts.runner.running());
    int refusals = 0;
    for (const ShownBox& box : rig.platform.shown()) refusals += Describe(box) == kIllegalTarget;
    EXPECT_GT(refusals, 100);
    EXPECT_EQ(rig.machine().reg(kRegA), 0x10);
    ExpectEveryRegisterInItsWidth(rig.machine());
}

}  // namespace
}  // namespace hc11::test
