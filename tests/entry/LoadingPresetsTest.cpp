// SPDX-License-Identifier: GPL-3.0-or-later
// A file replay answers the questions of the palette itself: with the loading flag set the
// preset texts are taken and no box is shown, except where a preset cannot answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/SymbolTables.h"
#include "tests/entry/PaletteDriver.h"

namespace hc11::test {
namespace {

class LoadingPresets : public ::testing::Test, protected PaletteDriver {
protected:
    void SetUp() override { parts.presets.loading = true; }
    // What the replay does for one instruction: preset, select, click.
    void replay(MnemonicCode code, const std::string& operandText, const std::string& labelText = "") {
        parts.presets.operandText = operandText;
        parts.presets.labelText = labelText;
        click(code);
    }
};

TEST_F(LoadingPresets, TakeThePresetsWithoutABox) {
    chooseMode(kModeImmediate);
    replay(code::LDA, "&h10");
    replay(code::LABEL, "0", "LOOP");
    chooseMode(kModeDirect);
    replay(code::EQU, "&h20", "COUNT");
    replay(code::COMMENT, "", "count down");
    replay(code::ORG, "$100");

    EXPECT_TRUE(platform.shown().empty());
    EXPECT_EQ(rig.machine().reg(kRegA), 0x10);
    EXPECT_EQ(rig.machine().dataPointer(), 0x100);
    ASSERT_EQ(lineCount(), 5);
    EXPECT_EQ(operandOf(line(0)), "$10");
    EXPECT_EQ(LineLabelName(line(1)), "LOOP");
    EXPECT_EQ(parts.Labels[1].list(0), "COUNT   20");
    EXPECT_EQ(operandOf(line(2)), "$20");
    EXPECT_TRUE(parts.symbols.equateHex(0));
    EXPECT_EQ(line(3), "*count down");
}

TEST_F(LoadingPresets, ANumericBranchTargetIsStillPicked) {
    addNops(2, 1);
    platform.atYield(3, [&] { parts.InstructionList.userPressed(0); });
    replay(code::BNE, "&h0");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Select line from instructions");
    EXPECT_EQ(operandOf(line(2)), "$fd");
}

TEST_F(LoadingPresets, AnEquateWithoutANameAsksForOne) {
    platform.answerInputs({"", "VAL"});
    replay(code::EQU, "5", "");
    ASSERT_EQ(inputs().size(), 2u);
    EXPECT_EQ(inputs()[0].text, "Enter Label Name");
    EXPECT_EQ(parts.Labels[1].list(0), "VAL     05");
}

TEST_F(LoadingPresets, AnOriginTooHighIsAskedOfThePerson) {
    platform.answerInputs({"$1E0"});
    replay(code::ORG, "$1F0");
    ASSERT_EQ(inputs().size(), 1u);
    EXPECT_EQ(inputs()[0].title, "ORG");
    EXPECT_EQ(rig.machine().dataPointer(), 0x1E0);
}

// With Use Labels? "Yes" a name is resolved by the purges that end the replay: nothing is
// checked, read or written now, not even by the store half of a memory increment.
TEST_F(LoadingPresets, NamesBecomePlaceholdersAndTouchNoMemory) {
    useLabels(true);
    rig.setRam(0x00, 0x55);
    rig.setReg(kRegA, 0x11);
    rig.setReg(kRegSP, 0x1EF);  // JSR pushes its return line
    chooseMode(kModeDirect);
    replay(code::STA, "COUNT");
    replay(code::INC, "COUNT");
    replay(code::CLR, "COUNT");
    replay(code::LDA, "COUNT");
    replay(code::BRA, "LOOP");
    replay(code::JSR, "SUB");

    EXPECT_EQ(platform.shownTexts(), std::vector<std::string>{});
    EXPECT_EQ(rig.machine().ram(0x00), 0x55);
    EXPECT_EQ(rig.machine().reg(kRegA), 0);
    ASSERT_EQ(lineCount(), 6);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(operandOf(line(i)), "COUNT");
        EXPECT_EQ(LineSymbolIndex(line(i)), kEquatePlaceholder);
    }
    EXPECT_EQ(operandOf(line(4)), "LOOP");
    EXPECT_EQ(LineSymbolIndex(line(4)), kLabelPlaceholder);
    EXPECT_EQ(LineSymbolIndex(line(5)), kLabelPlaceholder);
}

TEST_F(LoadingPresets, AKnownStackAddressIsStillChecked) {
    useLabels(true);
    rig.setReg(kRegSP, 0x200);
    chooseRegister(kRegX);
    replay(code::PSHA, "");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Extended address > $1ff");
}

}  // namespace
}  // namespace hc11::test
