// SPDX-License-Identifier: GPL-3.0-or-later
// What the register panel and the RAM grid read while a run goes on and right after it:
// their texts render when read, so these read them at the moments a person or a view could.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

class RunDisplayTest : public ::testing::Test {
public:
    WindowRig rig;
    MainWindowParts& parts = rig.parts;
    Machine& machine = rig.machine();

    void line(MnemonicCode code, Register reg = kRegNone, AddressingMode mode = kModeNone, const char* operand = "",
              int symbol = -1) {
        rig.addLine(code, reg, mode, operand, symbol);
    }
    // Every box of the panel as it reads now.
    std::vector<std::string> panel() const {
        std::vector<std::string> texts;
        for (const Register r : kAllRegisters) {
            texts.push_back(parts.Text1[static_cast<std::size_t>(r)].text());
            texts.push_back(parts.Text2[static_cast<std::size_t>(r)].text());
        }
        for (const TextBox* box : {&parts.Text3[0], &parts.Text3[1], &parts.Text4[0], &parts.Text4[1], &parts.Text6})
            texts.push_back(box->text());
        return texts;
    }
    // The panel a refresh of every register would show for the machine's values now.
    std::vector<std::string> panelOfValues() const {
        std::vector<std::string> texts;
        for (const Register r : kAllRegisters) {
            const std::int32_t v = machine.reg(r);
            const int width = kRegisters[static_cast<std::size_t>(r)].width;
            texts.push_back(Num2BinStr(v, width / 4));
            texts.push_back(Num2HexStr(v, width));
        }
        const ConditionSummary& c = machine.conditions();
        const std::string carry(1, machine.isSet(kFlagC) ? '1' : '0');
        const auto mark = [](bool on, char m) { return on ? m : ' '; };
        texts.push_back(std::string(1, static_cast<char>(machine.reg(kRegA))));
        texts.push_back(std::string(1, static_cast<char>(machine.reg(kRegB))));
        texts.push_back(carry);
        texts.push_back(carry);
        texts.push_back(std::string(" S:") + mark(c.signedGreater, '>') +
                        mark(c.signedGreaterOrEqual && c.signedLessOrEqual, '=') + mark(c.signedLess, '<') + "\r\nUS:" +
                        mark(c.unsignedHigher, '>') + mark(c.unsignedHigherOrSame && c.unsignedLowerOrSame, '=') +
                        mark(c.unsignedLower, '<'));
        return texts;
    }
};

TEST_F(RunDisplayTest, BoxesReadAtEveryStepDialogShowTheLinesDoneSoFar) {
    line(code::LDA, kRegA, kModeImmediate, "$41");
    line(code::INC, kRegA, kModeImmediate);
    line(code::LDA, kRegB, kModeImmediate, "$80");
    rig.setReg(kRegB, 0x07);
    parts.runMenu.mnuRunSingleStep_Click();
    struct Seen {
        std::string hexA, binA, charA, hexD, hexPC, flags;
    };
    std::vector<Seen> seen;
    rig.platform.onEveryMessage([&](const ShownBox&) {
        seen.push_back({parts.Text2[IndexOf(kRegA)].text(), parts.Text1[IndexOf(kRegA)].text(), parts.Text3[0].text(),
                        parts.Text2[IndexOf(kRegD)].text(), parts.Text2[IndexOf(kRegPC)].text(), parts.Text6.text()});
    });
    parts.runMenu.mnuRunFrmStrt_Click();

    ASSERT_EQ(seen.size(), 4u) << "three step dialogs and Done";
    EXPECT_EQ(seen[1].hexA, "41");
    EXPECT_EQ(seen[1].binA, "0100 0001");
    EXPECT_EQ(seen[1].charA, "A");
    EXPECT_EQ(seen[1].hexD, "4107");
    EXPECT_EQ(seen[1].hexPC, "0001");
    EXPECT_EQ(seen[2].hexA, "42");
    EXPECT_EQ(seen[2].charA, "B");
    EXPECT_EQ(seen[2].hexD, "4207");
    EXPECT_EQ(seen[2].hexPC, "0002");
    EXPECT_EQ(seen[2].flags, " S:>  \r\nUS:>  ");
    EXPECT_EQ(seen[3].hexD, "4280");
    EXPECT_EQ(seen[3].flags, " S:  <\r\nUS:>  ") << "B loaded with $80 sets N";
    EXPECT_EQ(panel(), panelOfValues());
}

// Text typed into the CCR's binary box stands uncommitted; the refresh at the next step
// reads the flags from it, so the branch after it follows the typed Z.
TEST_F(RunDisplayTest, TypedCcrTextGivesTheFlagsTheNextLineRunsWith) {
    line(code::LDA, kRegA, kModeImmediate, "$01");  // Z clear
    line(code::NOP);
    line(code::BEQ, kRegNone, kModeTarget, "$01");             // over the next line when Z is set
    line(code::LDA, kRegB, kModeImmediate, "$11");
    line(code::NOP);
    rig.setReg(kRegB, 0);
    parts.runMenu.mnuRunSingleStep_Click();
    int dialogs = 0;
    rig.platform.onEveryMessage([&](const ShownBox&) {
        if (++dialogs == 2) parts.Text1[IndexOf(kRegCCR)].userEdited("0000 0100");  // before the NOP
    });
    parts.runMenu.mnuRunFrmStrt_Click();

    EXPECT_EQ(machine.reg(kRegB), 0) << "the branch was taken on the typed Z";
    EXPECT_EQ(parts.InstructionList.listIndex(), 4);
    EXPECT_TRUE(machine.isSet(kFlagZ));
    EXPECT_EQ(machine.reg(kRegCCR), 0) << "the value changes only when the box is committed";
    EXPECT_EQ(parts.Text1[IndexOf(kRegCCR)].text(), "0000 0100") << "uncommitted text stands";
    EXPECT_EQ(parts.Text2[IndexOf(kRegCCR)].text(), "00");
    EXPECT_EQ(parts.Text6.text(), " S: = \r\nUS: = ");
}

TEST_F(RunDisplayTest, PanelAndGridReadRightAfterAnAbortShowTheLastLine) {
    line(code::LDA, kRegA, kModeImmediate, "$00");
    line(code::INC, kRegA, kModeImmediate);
    line(code::STA, kRegA, kModeDirect, "$30");
    line(code::BRA, kRegNone, kModeTarget, "$fd");  // back to the INCA, for ever
    // Ten yields of the start's one-second pause, then one a step: the abort comes at the
    // step after the fiftieth pass.
    rig.platform.atYield(10 + 1 + 3 * 50 + 1, [&] { parts.runMenu.mnuRunAbort_Click(); });
    parts.runMenu.mnuRunFrmStrt_Click();

    ASSERT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Aborting Run"});
    EXPECT_EQ(machine.reg(kRegA), 50);
    EXPECT_EQ(panel(), panelOfValues());
    EXPECT_EQ(parts.Text2[IndexOf(kRegPC)].text(), Num2HexStr(parts.InstructionList.listIndex(), 16));
    EXPECT_EQ(parts.Grid1.text(0x31, 1), "32");
    EXPECT_EQ(parts.Grid1.row(), 0x31);
}

TEST_F(RunDisplayTest, GridCellReadAfterAStoreBeforeAnyRepaint) {
    EXPECT_EQ(parts.Grid1.text(0x41, 1), "$00") << "read once, so a rendering is kept";
    const unsigned long long before = parts.Grid1.revision();
    rig.setReg(kRegA, 0x5c);
    rig.execute(code::STA, kRegA, kModeDirect, 0x40);
    EXPECT_NE(parts.Grid1.revision(), before) << "a view knows to repaint";
    EXPECT_EQ(parts.Grid1.text(0x41, 1), "5c");
    EXPECT_EQ(parts.Grid1.text(0x42, 1), "$00");
    EXPECT_EQ(parts.Grid1.row(), 0x41);
    rig.setReg(kRegA, 0x00);
    rig.execute(code::STA, kRegA, kModeDirect, 0x40);
    EXPECT_EQ(parts.Grid1.text(0x41, 1), "00") << "a written zero is no longer the start-up text";
}

// Lines are decoded once, but an operand that fails its checks is reported each time it runs.
TEST_F(RunDisplayTest, FaultyOperandsAreReportedAtEveryRun) {
    struct Case {
        const char* what;
        std::function<void(RunDisplayTest&)> write;
        std::vector<std::string> messages;  // one run's
    };
    const Case cases[] = {
        {"immediate beyond a byte",
         [](RunDisplayTest& t) { t.line(code::LDA, kRegA, kModeImmediate, "$100"); },
         {"Imm Value must be <= $ff  Will use 0"}},
        {"a word at $1ff",
         [](RunDisplayTest& t) { t.line(code::LD, kRegX, kModeExtended, "$01ff"); },
         {"Extended address > $1ff"}},
        {"an equate row that is gone",
         [](RunDisplayTest& t) { t.line(code::LDA, kRegA, kModeImmediate, "GONE", 3); },
         {"Data Label GONE as indexed not found"}},
        // The fetch and the write-back each resolve the name and find X beyond the RAM.
        {"an equate offset with X beyond the RAM, read and written back",
         [](RunDisplayTest& t) {
             t.parts.symbols.addEquate("OFF     10");
             t.parts.symbols.setEquateValue(0, 0x10);
             t.rig.setReg(kRegX, 0x1F8);
             t.line(code::INC, kRegNone, kModeIndexedX, "OFF", 0);
         },
         {"Extended address > $1ff", "Extended address > $1ff"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parts.lines.removeAllLines();
        parts.Labels[1].clear();
        c.write(*this);
        for (int run = 0; run < 2; ++run) {
            rig.platform.clearShown();
            parts.runMenu.mnuRunFrmStrt_Click();
            std::vector<std::string> expected = c.messages;
            expected.push_back("Done");
            EXPECT_EQ(rig.platform.shownTexts(), expected) << "run " << run;
        }
    }
}

}  // namespace
}  // namespace hc11::test
