// SPDX-License-Identifier: GPL-3.0-or-later
// Which row a mnemonic code reads: its own inside 0-85, the named not-implemented row
// outside, and the rows without an instruction behind them say so when executed.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "tests/machinerig/MachineRig.h"

namespace hc11::test {
namespace {

TEST(InstructionRows, CodesOutsideTheTableReadAsTheNotImplementedRow) {
    struct Case {
        MnemonicCode code;
        const Instruction* row;
    };
    const Case cases[] = {
        {MnemonicNumbered(INT_MIN), &kNotImplementedRow},
        {MnemonicNumbered(-1), &kNotImplementedRow},
        {code::LDA, &kInstructionSet[0]},                            // the first row
        {code::FCB, &kInstructionSet[IndexOf(code::FCB)]},            // the last
        {MnemonicNumbered(kInstructionCount), &kNotImplementedRow},  // the first past it
        {MnemonicNumbered(INT_MAX), &kNotImplementedRow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(&InstructionFor(c.code), c.row);
    }
    EXPECT_EQ(InstructionFor(MnemonicNumbered(-1)).family, Family::NotImplemented);
    EXPECT_EQ(InstructionFor(MnemonicNumbered(kInstructionCount)).name, "");
    EXPECT_EQ(InstructionFor(code::FCB).name, "FCB");
}

// An unknown code, and the rows that hold no instruction, execute as a box that says so
// and change nothing.
TEST(InstructionRows, UnimplementedRowsOnlySaySo) {
    for (const MnemonicCode code : {MnemonicNumbered(-1), MnemonicNumbered(28), MnemonicNumbered(29), code::BSET,
                                    code::LSLD, MnemonicNumbered(kInstructionCount), MnemonicNumbered(1000)}) {
        SCOPED_TRACE(code);
        MachineRig rig;
        rig.setReg(kRegA, 0x12);
        const MachineState before = rig.machine().state();
        rig.platform.clearShown();
        rig.execute(code, kRegA, kModeImmediate, 0x34);
        ASSERT_EQ(rig.platform.shown().size(), 1u);
        EXPECT_EQ(rig.platform.shown()[0].text, "This command is not yet implemented");
        EXPECT_EQ(rig.machine().state(), before);
    }
}

}  // namespace
}  // namespace hc11::test
