// SPDX-License-Identifier: GPL-3.0-or-later
// A line is decoded once for the runs that follow: its instruction, and its operand
// resolved and range-checked ahead. What a run does must follow every change of the line
// and of the symbol tables it names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Checks that the decoded form of a program line, its mode, width and resolved operand, keeps in
// step with the text in the list box and with the symbol tables. The first test reads the decoded
// operation directly. The others run the program, change a line or a table row, run again and
// compare RAM, registers and shown texts. All runs of a test share one rig, so registers and lines
// carry over into the next run unless the test sets them again.
class DecodedLineTest : public ::testing::Test {
protected:
    WindowRig rig;
    MainWindowParts& parts = rig.parts;
    ProgramLines& lines = parts.lines;
    ListBox& box = parts.InstructionList;

    std::string lineOf(MnemonicCode code, Register reg, AddressingMode mode, const char* operand, int symbol = -1) {
        return FormatInstructionLine(code, reg, mode, "", operand, symbol);
    }
    // The shown texts are cleared first, so an expectation on them after a run covers that run
    // alone.
    void run() {
        rig.platform.clearShown();
        parts.runMenu.mnuRunFrmStrt_Click();
    }
};

TEST_F(DecodedLineTest, OperationTakesTheModeWidthAndOperandItRunsWith) {
    struct Case {
        std::string line;
        AddressingMode mode;
        int width;
        std::int32_t operand;
        bool checked;
    };
    // The width decides the limit: $01ff passes as an extended byte address, but a 16-bit load
    // there would also need $0200, so it stays unchecked. An operand that fails its check is still
    // kept as written, 0x100 for "$100".
    const Case cases[] = {
        {lineOf(code::LDA, kRegA, kModeImmediate, "$ff"), kModeImmediate, 8, 0xFF, true},
        {lineOf(code::LDA, kRegA, kModeImmediate, "$100"), kModeImmediate, 8, 0x100, false},
        {lineOf(code::LD, kRegX, kModeImmediate, "$ffff"), kModeImmediate, 16, 0xFFFF, true},
        {lineOf(code::LDA, kRegA, kModeExtended, "$01ff"), kModeExtended, 8, 0x1FF, true},
        {lineOf(code::LD, kRegX, kModeExtended, "$01ff"), kModeExtended, 16, 0x1FF, false},
        {lineOf(code::STA, kRegB, kModeDirect, "$ff"), kModeDirect, 8, 0xFF, true},
        {lineOf(code::INC, kRegNone, kModeIndexedX, "$100"), kModeIndexedX, 8, 0x100, false},
        // ORG and FCB take immediate values of their own width, whatever the line says.
        {lineOf(code::ORG, kRegA, kModeExtended, "$01ef"), kModeImmediate, 16, 0x1EF, true},
        {lineOf(code::FCB, kRegX, kModeDirect, "$7f"), kModeImmediate, 8, 0x7F, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Emptying the box puts each case's line at index 0, where the previous case's line was
        // decoded before.
        box.clear();
        box.addItem(c.line);
        const DecodedOperation& op = lines.decoded(0).operation;
        EXPECT_EQ(op.mode, c.mode);
        EXPECT_EQ(op.width, c.width);
        EXPECT_EQ(op.operand, c.operand);
        EXPECT_EQ(op.state == OperandState::Checked, c.checked);
    }
}

TEST_F(DecodedLineTest, RunsFollowEveryChangeOfTheirLines) {
    rig.addLine(code::LDA, kRegA, kModeImmediate, "$01");
    rig.addLine(code::STA, kRegA, kModeDirect, "$40");
    run();
    EXPECT_EQ(rig.machine().ram(0x40), 0x01);

    box.setList(0, lineOf(code::LDA, kRegA, kModeImmediate, "$05"));
    run();
    EXPECT_EQ(rig.machine().ram(0x40), 0x05) << "a replaced line";

    // The second argument is the row: the INC goes between load and store, so 5 becomes 6 before
    // it is stored.
    box.addItem(lineOf(code::INC, kRegA, kModeImmediate, ""), 1);
    run();
    EXPECT_EQ(rig.machine().ram(0x40), 0x06) << "a line inserted before the store";

    box.removeItem(0);
    // With the load gone, A keeps what is set here: the INC now at row 0 makes 0x10 into 0x11.
    rig.setReg(kRegA, 0x10);
    run();
    EXPECT_EQ(rig.machine().ram(0x40), 0x11) << "the load removed, the lines below moved up";

    // Row 0 held the INC. The value $100 does not fit a byte, so the run shows the message and
    // loads 0, which the store then writes over the 0x11.
    box.setList(0, lineOf(code::LDA, kRegA, kModeImmediate, "$100"));
    run();
    EXPECT_EQ(rig.platform.shownTexts(), (std::vector<std::string>{"Imm Value must be <= $ff  Will use 0", "Done"}));
    EXPECT_EQ(rig.machine().ram(0x40), 0x00);
}

TEST_F(DecodedLineTest, ALineRewrittenWhileARunWaitsRunsAsItNowReads) {
    for (int i = 0; i < 4; ++i) rig.addLine(code::INC, kRegA, kModeImmediate);
    rig.setReg(kRegA, 0);
    run();
    // This first run passes over all four lines, so the next run starts with lines that have been
    // decoded before.
    ASSERT_EQ(rig.machine().reg(kRegA), 4) << "every line decoded once";

    rig.setReg(kRegA, 0);
    // The run's twelfth yield comes before its second line.
    rig.platform.atYield(12, [&] { box.setList(2, FormatInstructionLine(code::STOP, kRegNone, kModeNone, kStopLine, "", -1)); });
    run();
    // Rows 0 and 1 still increment A, which gives 2; a stale row 2 would have gone on to 4.
    EXPECT_EQ(rig.machine().reg(kRegA), 2) << "the third line, now STOP, ended the run";
    EXPECT_EQ(box.listIndex(), 3);
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"});
}

TEST_F(DecodedLineTest, RunsFollowTheValuesAndRowsOfTheSymbolTables) {
    SymbolTables& symbols = parts.symbols;
    symbols.addEquate(SymbolTables::EquateRowText("VAL", 5));
    // The number is set apart from the row text, and it is this number the run loads. The line
    // below names the equate by row 0.
    symbols.setEquateValue(0, 5);
    rig.addLine(code::LDA, kRegA, kModeImmediate, "VAL", 0);
    rig.addLine(code::STA, kRegA, kModeDirect, "$40");
    run();
    EXPECT_EQ(rig.machine().ram(0x40), 5);

    symbols.setEquateValue(0, 9);
    run();
    EXPECT_EQ(rig.machine().ram(0x40), 9) << "a new value";

    // The line still names row 0, which no longer exists, so the run reports the name written on
    // the line.
    symbols.removeRow(kEquates, 0);
    run();
    EXPECT_EQ(rig.platform.shownTexts(), (std::vector<std::string>{"Data Label VAL as indexed not found", "Done"}))
        << "a row that is gone";

    symbols.addEquate(SymbolTables::EquateRowText("VAL", 7));
    symbols.setEquateValue(0, 7);
    run();
    EXPECT_EQ(rig.machine().ram(0x40), 7) << "the row back";

    // This clears the list box directly and not through a method of the symbol tables; the run
    // must notice that change too.
    parts.Labels[IndexOf(kEquates)].clear();
    run();
    EXPECT_EQ(rig.platform.shownTexts(), (std::vector<std::string>{"Data Label VAL as indexed not found", "Done"}))
        << "the rows cleared through the list box itself";
}

// Deleting the first label line renumbers the rows; the branches then go where their
// rewritten lines say.
TEST_F(DecodedLineTest, RunsFollowALabelTableRenumberedByTheRecalculation) {
    SymbolTables& symbols = parts.symbols;
    auto label = [&](const char* name) {
        const int row = *symbols.addAddressLabel(name);
        // The line count is taken before the label line is written, so it is the index that line
        // is about to get: 0 for FIRST and 3 for SKIP.
        symbols.setLabelLine(row, lines.count());
        lines.WriteInstructionLine(code::LABEL, kRegNone, kModeNone, name, "", row);
    };
    label("FIRST");
    // Symbol 1 is given before its row exists; the second label call below creates it.
    rig.addLine(code::BRA, kRegNone, kModeTarget, "SKIP", 1);
    rig.addLine(code::LDA, kRegA, kModeImmediate, "$11");
    label("SKIP");
    rig.addLine(code::LDA, kRegB, kModeImmediate, "$22");
    rig.setReg(kRegA, 0);
    run();
    EXPECT_EQ(rig.machine().reg(kRegA), 0) << "the branch went over the load of A";
    EXPECT_EQ(rig.machine().reg(kRegB), 0x22);

    box.setListIndex(0);
    ASSERT_TRUE(lines.deleteSelectedLine().has_value());
    parts.maintenance.RecalcTables(true, false);
    ASSERT_EQ(symbols.rows(kAddressLabels), 1);
    ASSERT_EQ(symbols.labelLine(0), 2);
    ASSERT_EQ(LineSymbolIndex(lines.line(0)), 0) << "the branch names the renumbered row";
    // B still holds 0x22 from the first run, so it is zeroed to prove that the load behind the
    // label ran again.
    rig.setReg(kRegB, 0);
    run();
    EXPECT_EQ(rig.machine().reg(kRegA), 0);
    EXPECT_EQ(rig.machine().reg(kRegB), 0x22);
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"});

    symbols.setLabelLine(0, 1);  // the label row now marks the load of A
    rig.setReg(kRegB, 0);
    run();
    // No line text changed here, just the row's line number, and the branch now lands on the load
    // it skipped before.
    EXPECT_EQ(rig.machine().reg(kRegA), 0x11);
}

}  // namespace
}  // namespace hc11::test
