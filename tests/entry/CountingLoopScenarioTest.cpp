// SPDX-License-Identifier: GPL-3.0-or-later
// A student's session: a five-line counting loop entered from the palette, every operand
// answered in its box and the branch target picked in the list, then run from the first
// line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/entry/PaletteDriver.h"

namespace hc11::test {
namespace {

class CountingLoopScenario : public ::testing::Test, protected PaletteDriver {};

TEST_F(CountingLoopScenario, EnteredFromThePaletteAndRunFromTheFirstLine) {
    rig.setRam(0x20, 0);
    parts.menu("mnuInstrnListShow").click();

    chooseRegister(kRegB);
    chooseMode(kModeImmediate);
    platform.answerInputs({"4"});
    click(code::LDA);  // ldab #$04
    chooseMode(kModeDirect);
    platform.answerInputs({"$20"});
    click(code::INC);  // inc $20
    chooseMode(kModeImmediate);
    click(code::DEC);  // decb
    platform.atYield(5, [&] { parts.InstructionList.userPressed(1); });
    click(code::BNE);  // bne back to inc
    chooseRegister(kRegA);
    chooseMode(kModeDirect);
    platform.answerInputs({"$20"});
    click(code::LDA);  // ldaa $20

    // Entering executed each line once; the branch moved nothing.
    EXPECT_EQ(rig.machine().ram(0x20), 1);
    EXPECT_EQ(rig.machine().reg(kRegB), 3);
    EXPECT_EQ(rig.machine().reg(kRegA), 1);
    const std::vector<std::string> program = parts.InstructionList.items();
    ASSERT_EQ(program.size(), 5u);
    struct Expected {
        MnemonicCode code;
        Register reg;
        AddressingMode mode;
        const char* operand;
    };
    const Expected lines[] = {{code::LDA, kRegB, kModeImmediate, "$04"},
                              {code::INC, kRegNone, kModeDirect, "$20"},
                              {code::DEC, kRegB, kModeImmediate, ""},
                              {code::BNE, kRegNone, kModeTarget, "$fd"},
                              {code::LDA, kRegA, kModeDirect, "$20"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(program[static_cast<std::size_t>(i)]);
        EXPECT_EQ(LineCode(line(i)), lines[i].code);
        EXPECT_EQ(LineMode(line(i)), lines[i].mode);
        EXPECT_EQ(LineRegister(line(i)), lines[i].reg);
        EXPECT_EQ(operandOf(line(i)), lines[i].operand);
    }
    EXPECT_EQ(line(0).substr(0, 20), "       LDAB    #$04 ");

    parts.runMenu.mnuRunFrmStrt_Click();

    EXPECT_EQ(rig.machine().ram(0x20), 5);
    EXPECT_EQ(parts.Grid1.text(0x20 + 1, 1), "05");  // the data cell of $20
    EXPECT_EQ(rig.machine().reg(kRegB), 0);
    EXPECT_EQ(rig.machine().reg(kRegA), 5);
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].text(), "05");
    EXPECT_FALSE(rig.machine().isSet(kFlagZ));
    EXPECT_EQ(parts.InstructionList.items(), program);
    EXPECT_EQ(selected(), 4);
}

}  // namespace
}  // namespace hc11::test
