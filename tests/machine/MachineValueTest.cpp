// SPDX-License-Identifier: GPL-3.0-or-later
// The machine as a value: a copy taken at one moment holds every register, flag and RAM
// byte of that moment, whatever runs afterwards, and putting it back brings them all back.

#include <gtest/gtest.h>

#include "machine/Codes.h"
#include "machine/MachineState.h"
#include "tests/machine/MachineExpectations.h"

namespace hc11::test {
namespace {

TEST(MachineValue, ACopyKeepsItsMomentAndRestoresIt) {
    MachineRig rig;
    Arrange(rig, {{kRegD, 0xFFFF}, {kRegX, 0x1FF}, {kRegY, 0}, {kRegSP, 0x1EF}}, "NzVc",
            {{0x000, 0x01}, {0x1F7, 0x80}, {0x1FF, 0xFF}});  // the first byte, a port, the last
    rig.execute(code::ORG, kRegNone, kModeImmediate, 0x1EF);
    const MachineState moment = rig.machine().state();

    rig.execute(code::INC, kRegA, kModeImmediate, 0);             // A wraps to 0: Z set
    rig.execute(code::STA, kRegA, kModeExtended, 0x1FF);          // the last byte
    rig.execute(code::FCB, kRegNone, kModeImmediate, 0x5A);             // the data pointer's byte
    rig.execute(code::SEC, kRegNone, kModeNone, 0);
    ASSERT_NE(rig.machine().state(), moment);
    EXPECT_EQ(moment.registers[IndexOf(kRegA)], 0xFF);
    EXPECT_EQ(moment.ram[0x1FF], 0xFF);
    EXPECT_EQ(moment.ram[0x1EF], 0);
    EXPECT_EQ(moment.dataPointer, 0x1EF);

    rig.machine().restore(moment);
    EXPECT_EQ(rig.machine().state(), moment);
    ExpectFlags(rig.machine(), "NzVc");
    for (const RegValue& r : std::vector<RegValue>{{kRegA, 0xFF}, {kRegB, 0xFF}, {kRegD, 0xFFFF}, {kRegX, 0x1FF}}) {
        EXPECT_EQ(rig.machine().reg(r.reg), r.value) << r.reg;
    }
    EXPECT_EQ(rig.machine().ram(0x1FF), 0xFF);
    EXPECT_EQ(rig.machine().ram(0x1F7), 0x80);
    EXPECT_EQ(rig.machine().dataPointer(), 0x1EF);
}

}  // namespace
}  // namespace hc11::test
