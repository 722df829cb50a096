// SPDX-License-Identifier: GPL-3.0-or-later
// Operands asked through the platform's boxes when a mnemonic button is clicked: the typed
// number in every mode, the line or table row picked while the window keeps handling
// input, and what each refusal says.

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "numtext/NumberText.h"
#include "program/SymbolTables.h"
#include "tests/entry/PaletteDriver.h"

namespace hc11::test {
namespace {

// Checks what clicking a mnemonic button asks, and what it then does to the simulated machine and
// the instruction list. A test first queues the typed answers or schedules a row press, because
// the click carries the entry through to its end before it returns. Afterwards it compares the
// boxes shown, the registers or RAM, and the line written. Typed numbers run through one table of
// cases, while picked lines, symbol rows, origins and word-register cases have tests of their own.
// clearShown drops the boxes of the set-up, so that the counts cover the entry alone.
constexpr const char* kHexHint = "\r\nFor hex put $ infront.";

class OperandQuestionsTest : public ::testing::Test, protected PaletteDriver {
protected:
    void answer(const std::string& text) { platform.answerInputs({text}); }
    // Selects `line` in the list (or a table row) while the picking loop waits.
    void pickAt(ListBox& box, int row, int yield = 3) {
        // The row is captured by value because pickAt has returned by the time the click reaches
        // its waiting loop. The box can be captured by reference, as callers pass controls of the
        // fixture's own window.
        platform.atYield(yield, [&box, row] { box.userPressed(row); });
    }
};

// --- a typed number, in every mode ---
struct NumberCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    MnemonicCode code;
    Register reg;
    AddressingMode mode;
    const char* typed;
    const char* prompt;
    const char* title;
    std::int32_t value;       // the register after the load
    const char* operandText;  // "" when refused
    const char* refusal;      // the message, "" for none
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class TypedNumber : public OperandQuestionsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(TypedNumber, IsReadAndChecked) {
    const NumberCase& c = GetParam();
    // Each addressing mode reaches a different byte with the same operand $10: direct reads $77 at
    // $010, X indexed reads $42 at $100 + $10 = $110, and Y indexed reads $24 at $180 + $10 =
    // $190. A mix-up of modes therefore shows as a wrong register value.
    rig.setReg(kRegX, 0x100);
    rig.setReg(kRegY, 0x180);
    rig.setRam(0x10, 0x77);
    rig.setRam(0x110, 0x42);
    rig.setRam(0x190, 0x24);
    // The last two bytes hold a word with its high byte first: a word load from $1fe gives $1234,
    // a byte load from $1ff gives $34.
    rig.setRam(0x1FE, 0x12);
    rig.setRam(0x1FF, 0x34);
    chooseRegister(c.reg);
    chooseMode(c.mode);
    platform.clearShown();
    answer(c.typed);
    click(c.code);

    ASSERT_EQ(inputs().size(), 1u);
    EXPECT_EQ(inputs()[0].text, std::string(c.prompt) + kHexHint);
    EXPECT_EQ(inputs()[0].title, c.title);
    EXPECT_EQ(inputs()[0].defaultText, "0");
    EXPECT_EQ(rig.machine().reg(c.reg), c.value);
    if (*c.refusal) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, c.refusal);
        EXPECT_EQ(messages()[0].icon, MsgIcon::Exclamation);
    } else {
        EXPECT_TRUE(messages().empty());
    }
    // A refusal does not cancel the entry: the line is still written, with zero in place of the
    // typed number, so one line is expected in refused cases too.
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(operandOf(line(0)), c.operandText);
}

constexpr const char* kImm = " Enter Immediate value.";
constexpr const char* kImmTitle = "Immediate (Use it literally) Mode ";
constexpr const char* kImm8 = "Imm Value must be <= $ff  Will use 0";
constexpr const char* kImm16 = "Imm Value/Direct Address/Indexed Offset must be <= $ffff  Will use 0";
constexpr const char* kDirect = "Direct Address/Indexed Offset must be <= $ff  Will use 0";
constexpr const char* kExtended = "Extended address > $1ff";
constexpr const char* kDir = " Enter single byte direct address.";
constexpr const char* kDirTitle = "Direct (8 Bit, first page of memory) Mode ";
constexpr const char* kExt = " Enter extended address.";
constexpr const char* kExtTitle = "Extended (16 Bit, 64K range) Mode ";

// The limit follows the width of the operand: 256 is refused for A, while X takes $ffff and
// refuses 65536. Negative numbers and numbers past 32 bits get the same refusal as 256. In
// extended mode the width of the load counts as well: A may read $1ff, but D reads two bytes and
// would need $200, so its last address is $1fe. Text after the number is ignored, so "12 apples"
// gives 12, and an empty answer counts as 0.
const NumberCase kNumberCases[] = {
    {"dollar_hex", code::LDA, kRegA, kModeImmediate, "$1f", kImm, kImmTitle, 31, "$1f", ""},
    {"decimal", code::LDA, kRegA, kModeImmediate, "31", kImm, kImmTitle, 31, "$1f", ""},
    {"ampersand_hex", code::LDA, kRegA, kModeImmediate, "&h1F", kImm, kImmTitle, 31, "$1f", ""},
    {"rest_ignored", code::LDA, kRegA, kModeImmediate, "12 apples", kImm, kImmTitle, 12, "$0c", ""},
    {"cancelled_is_0", code::LDA, kRegA, kModeImmediate, "", kImm, kImmTitle, 0, "$00", ""},
    {"largest_byte", code::LDA, kRegA, kModeImmediate, "255", kImm, kImmTitle, 255, "$ff", ""},
    {"byte_too_large", code::LDA, kRegA, kModeImmediate, "256", kImm, kImmTitle, 0, "$00", kImm8},
    {"negative", code::LDA, kRegA, kModeImmediate, "-1", kImm, kImmTitle, 0, "$00", kImm8},
    {"beyond_32_bits", code::LDA, kRegA, kModeImmediate, "99999999999", kImm, kImmTitle, 0, "$00", kImm8},
    {"hex_beyond_32_bits", code::LDA, kRegA, kModeImmediate, "$fffffffff", kImm, kImmTitle, 0, "$00", kImm8},
    {"largest_word", code::LD, kRegX, kModeImmediate, "$ffff", kImm, kImmTitle, 0xFFFF, "$ffff", ""},
    {"word_too_large", code::LD, kRegX, kModeImmediate, "65536", kImm, kImmTitle, 0, "$0000", kImm16},
    {"direct", code::LDA, kRegB, kModeDirect, "$10", kDir, kDirTitle, 0x77, "$10", ""},
    {"direct_256", code::LDA, kRegB, kModeDirect, "256", kDir, kDirTitle, 0, "$00", kDirect},
    {"extended_last_byte", code::LDA, kRegA, kModeExtended, "$1ff", kExt, kExtTitle, 0x34, "$01ff", ""},
    {"extended_word_at_last_byte", code::LD, kRegD, kModeExtended, "$1ff", kExt, kExtTitle, 0, "$0000", kExtended},
    {"extended_last_word", code::LD, kRegD, kModeExtended, "$1fe", kExt, kExtTitle, 0x1234, "$01fe", ""},
    {"x_indexed", code::LDA, kRegA, kModeIndexedX, "$10", " Enter X index offset.",
     "X Indexed (One byte forward from X) Mode ", 0x42, "$10,X", ""},
    {"y_indexed", code::LDA, kRegA, kModeIndexedY, "16", " Enter Y index offset.",
     "Y Indexed (One byte forward from Y) Mode ", 0x24, "$10,Y", ""},
    {"y_offset_256", code::LDA, kRegA, kModeIndexedY, "$100", " Enter Y index offset.",
     "Y Indexed (One byte forward from Y) Mode ", 0, "$00,Y", kDirect},
};
INSTANTIATE_TEST_SUITE_P(Answers, TypedNumber, ::testing::ValuesIn(kNumberCases),
                         [](const ::testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

TEST_F(OperandQuestionsTest, IndexedStoreWritesAtXPlusOffset) {
    rig.setReg(kRegX, 0x100);
    rig.setReg(kRegA, 0x42);
    chooseMode(kModeIndexedX);
    answer("5");
    click(code::STA);
    EXPECT_EQ(rig.machine().ram(0x105), 0x42);
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(LineCode(line(0)), code::STA);
    EXPECT_EQ(LineMode(line(0)), kModeIndexedX);
    EXPECT_EQ(LineRegister(line(0)), kRegA);
    EXPECT_EQ(operandOf(line(0)), "$05,X");
}

TEST_F(OperandQuestionsTest, MemoryIncrementChangesTheByteNotTheAccumulator) {
    rig.setReg(kRegA, 0x11);
    rig.setRam(0x10, 0x7F);
    chooseMode(kModeDirect);
    answer("$10");
    click(code::INC);
    // Adding 1 to $7f gives $80, whose top bit is set, which is why N is expected below.
    EXPECT_EQ(rig.machine().ram(0x10), 0x80);
    EXPECT_EQ(rig.machine().reg(kRegA), 0x11);
    EXPECT_TRUE(rig.machine().isSet(kFlagN));
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(LineCode(line(0)), code::INC);
    EXPECT_EQ(LineRegister(line(0)), kRegNone);
    EXPECT_EQ(operandOf(line(0)), "$10");
}

// --- a branch or jump target picked in the list ---
TEST_F(OperandQuestionsTest, BranchPickedAboveRecordsANegativeOffsetAndMovesNothing) {
    addNops(3, 2);
    rig.setReg(kRegA, 0x5A);
    rig.setFlags("nZvc");
    // Read before the click, so that the last check can show that entering a branch leaves the
    // displayed flags alone.
    const std::string ccr = parts.Text1[IndexOf(kRegCCR)].text();
    platform.clearShown();
    pickAt(parts.InstructionList, 0);
    click(code::BRA);

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Select line from instructions");
    EXPECT_EQ(messages()[0].title, "Branch target");
    EXPECT_EQ(messages()[0].icon, MsgIcon::Stop);
    EXPECT_TRUE(inputs().empty());
    ASSERT_EQ(lineCount(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LineCode(line(i)), code::NOP);
    EXPECT_EQ(LineCode(line(3)), code::BRA);
    EXPECT_EQ(LineMode(line(3)), kModeTarget);
    EXPECT_EQ(operandOf(line(3)), "$fc");  // three lines back from the line after it
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(rig.machine().reg(kRegPC), 3);
    EXPECT_EQ(rig.machine().reg(kRegA), 0x5A);
    EXPECT_EQ(parts.Text1[IndexOf(kRegCCR)].text(), ccr);
}

TEST_F(OperandQuestionsTest, WithNoLineSelectedTheTargetIsTakenFromTheLastLine) {
    addNops(3, -1);
    pickAt(parts.InstructionList, 1);
    click(code::BNE);
    ASSERT_EQ(lineCount(), 4);
    EXPECT_EQ(operandOf(line(3)), "$fd");
    // Run, the new line goes back to the picked line.
    parts.InstructionList.setListIndex(3);
    rig.setFlags("z");
    const LineFields& f = parts.lines.fields(3);
    rig.execute(f.code, f.reg, f.mode, f.operandValue);
    EXPECT_EQ(selected(), 1);
}

TEST_F(OperandQuestionsTest, PickingRepeatsUntilALineIsSelected) {
    addNops(2, 1);
    platform.clearShown();
    // The list is hidden as at start-up: the person shows it, then picks.
    platform.atYield(30, [&] { parts.menu("mnuInstrnListShow").click(); });
    pickAt(parts.InstructionList, 0, 45);
    click(code::JMP);
    EXPECT_EQ(messages().size(), 3u);
    EXPECT_GE(platform.elapsedMs(), 3 * 2000 - 100);
    EXPECT_TRUE(parts.InstructionList.visible());
    ASSERT_EQ(lineCount(), 3);
    // A jump records the picked line itself in four digits, unlike a branch, which records a
    // two-digit distance.
    EXPECT_EQ(operandOf(line(2)), "$0000");
}

TEST_F(OperandQuestionsTest, BranchOnAnEmptyListUsesZero) {
    // No row press is scheduled: with nothing to pick, the entry has to end by itself instead of
    // waiting.
    click(code::BEQ);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "No Instruction to branch to.  Will use 0");
    EXPECT_EQ(messages()[0].title, "Error");
    EXPECT_EQ(messages()[0].icon, MsgIcon::Stop);
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(operandOf(line(0)), "NONE:ERR");
    EXPECT_EQ(LineMode(line(0)), kModeTarget);
}

TEST_F(OperandQuestionsTest, JsrAtEntryPushesTheReturnLineAndStays) {
    addNops(3, 1);
    rig.setReg(kRegSP, 0x1EF);
    pickAt(parts.InstructionList, 0);
    click(code::JSR);
    EXPECT_EQ(rig.machine().reg(kRegSP), 0x1ED);
    EXPECT_EQ(parts.Text2[IndexOf(kRegSP)].text(), "01ed");
    EXPECT_EQ(rig.machine().ram(0x1EE), 0);
    EXPECT_EQ(rig.machine().ram(0x1EF), 2);  // the line after the selected one
    ASSERT_EQ(lineCount(), 4);
    EXPECT_EQ(operandOf(line(3)), "$0000");
    EXPECT_EQ(selected(), 3);
}

TEST_F(OperandQuestionsTest, ClosingWhilePickingEndsTheEntryWithoutALine) {
    addNops(2, 1);
    platform.atYield(5, [&] { form.Form_Unload(); });
    click(code::BRA);
    EXPECT_EQ(lineCount(), 2);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(messages().size(), 1u);
}

// --- a row picked in a symbol table ---
class SymbolPicking : public OperandQuestionsTest {
protected:
    void SetUp() override {
        platform.answerInputs({"COUNT", "$1234"});
        click(code::EQU);
        platform.answerInputs({"LOOP"});
        click(code::LABEL);
        useLabels(true);
        platform.clearShown();
    }
};

TEST_F(SymbolPicking, AnEquateGivesItsValueCutToTheWidth) {
    pickAt(parts.Labels[1], 0);
    click(code::LDA);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Select label from Equates");
    EXPECT_EQ(messages()[0].title, "Label");
    EXPECT_TRUE(inputs().empty());
    // A takes the low byte of $1234, which is $34, while X further down takes the whole word. The
    // line keeps the name, not the cut number.
    EXPECT_EQ(rig.machine().reg(kRegA), 0x34);
    EXPECT_EQ(operandOf(line(2)), "COUNT");
    EXPECT_EQ(LineSymbolIndex(line(2)), 0);

    chooseRegister(kRegX);
    pickAt(parts.Labels[1], 0);
    click(code::LD);
    EXPECT_EQ(rig.machine().reg(kRegX), 0x1234);
}

TEST_F(SymbolPicking, AnAddressLabelIsTheTarget) {
    pickAt(parts.Labels[0], 0);
    click(code::BRA);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Select label from Addresses");
    EXPECT_EQ(messages()[0].title, "Address Label");
    ASSERT_EQ(lineCount(), 3);
    EXPECT_EQ(operandOf(line(2)), "LOOP");
    EXPECT_EQ(LineSymbolIndex(line(2)), 0);
}

TEST_F(OperandQuestionsTest, AnEmptyTableUsesZeroAndKeepsUseLabels) {
    useLabels(true);
    for (MnemonicCode code : {code::LDA, code::BRA}) {
        SCOPED_TRACE(code);
        platform.clearShown();
        click(code);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "No Labels to use.  Will use 0");
        EXPECT_EQ(messages()[0].icon, MsgIcon::Stop);
        EXPECT_EQ(operandOf(line(lineCount() - 1)), "NONE:ERR");
        EXPECT_TRUE(palette.useLabels());
    }
}

// --- ORG and FCB ---
TEST_F(OperandQuestionsTest, OriginAboveTheFreeBytesIsAskedAgain) {
    // The highest origin accepted is $1ef: $1f0 is one too many and -1 lies below zero, so both
    // are asked again. The first question is the ordinary immediate one; the repeats have a text
    // of their own that names the limit.
    platform.answerInputs({"$1F0", "-1", "$1EF"});
    click(code::ORG);
    ASSERT_EQ(inputs().size(), 3u);
    EXPECT_EQ(inputs()[0].text, std::string(kImm) + kHexHint);
    EXPECT_EQ(inputs()[1].text, std::string(" Enter origin for data (FCB)< $1f0 ") + kHexHint);
    EXPECT_EQ(inputs()[1].title, "ORG");
    EXPECT_EQ(inputs()[1].defaultText, "$00");
    EXPECT_EQ(inputs()[2].text, inputs()[1].text);
    EXPECT_EQ(rig.machine().dataPointer(), 0x1EF);
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(operandOf(line(0)), "$01ef");

    platform.answerInputs({"$AA", "$BB"});
    click(code::FCB);
    click(code::FCB);
    // The data pointer stays at its highest value $1ef after a byte is stored, so the second FCB
    // writes $bb over the $aa of the first.
    EXPECT_EQ(rig.machine().ram(0x1EF), 0xBB);
    EXPECT_EQ(rig.machine().dataPointer(), 0x1EF);
    EXPECT_EQ(operandOf(line(1)), "$aa");
}

// --- the accumulator instructions whatever the register ---
TEST_F(OperandQuestionsTest, AccumulatorInstructionsIgnoreAWordRegister) {
    struct Case {
        MnemonicCode code;
        Register reg;  // the register changed
        std::int32_t value;
    };
    // With A = $1a and B = $02 the sum is $1c and the difference $18, and the transfers copy one
    // into the other. DAA adds 6 because the low digit $a is above 9, giving $20.
    const Case cases[] = {{code::ABA, kRegA, 0x1C}, {code::SBA, kRegA, 0x18}, {code::TAB, kRegB, 0x1A},
                          {code::TBA, kRegA, 0x02}, {code::DAA, kRegA, 0x20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        rig.setReg(kRegA, 0x1A);
        rig.setReg(kRegB, 0x02);
        rig.setReg(kRegX, 0x1234);
        // A set carry would make DAA add $60 as well, so C has to be clear for the expected $20.
        rig.setFlags("hc");
        chooseRegister(kRegX);
        click(c.code);
        EXPECT_EQ(rig.machine().reg(c.reg), c.value);
        EXPECT_EQ(rig.machine().reg(kRegX), 0x1234);
        EXPECT_EQ(LineRegister(line(lineCount() - 1)), kRegNone);
    }
    chooseRegister(kRegD);
    rig.setFlags("NzVC");
    click(code::CBA);
    EXPECT_FALSE(rig.machine().isSet(kFlagZ));
    // DAA, the last of the loop, left $20 in A, and B still holds $02, so D reads $2002; CBA
    // compares the two without changing them.
    EXPECT_EQ(rig.machine().reg(kRegD), 0x2002);
}

}  // namespace
}  // namespace hc11::test
