// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of a line the machine runs: OUTA's characters in the status box,
// FCB's bytes in the RAM grid, and the line's mode and register in the palette.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

constexpr Register A = kRegA, B = kRegB, D = kRegD, X = kRegX, Y = kRegY;
constexpr Register MEM = kRegNone;
constexpr AddressingMode IMM = kModeImmediate, DIR = kModeDirect, EXT = kModeExtended, IDX = kModeIndexedX,
              IDY = kModeIndexedY;

struct Op {
    MnemonicCode code;
    Register reg;
    AddressingMode mode;
    std::int32_t operand;
};

TEST(OutputInstruction, AppendsCharactersAndEmptiesTheStatusBoxOnZero) {
    WindowRig rig;
    rig.parts.Text5.setText("Hi");
    rig.setReg(A, 0x41);
    rig.setReg(B, 0x21);
    rig.execute(code::OUTA, A, kModeNone, 0);
    EXPECT_EQ(rig.parts.Text5.text(), "HiA");
    rig.execute(code::OUTA, B, kModeNone, 0);
    EXPECT_EQ(rig.parts.Text5.text(), "HiA!");
    rig.setReg(A, 0);
    rig.execute(code::OUTA, A, kModeNone, 0);
    EXPECT_EQ(rig.parts.Text5.text(), "");
    EXPECT_EQ(rig.machine().reg(A), 0);
}

// Each OUTA tells its one byte; only zero clears, and a clearing is no character.
TEST(OutputInstruction, TellsEveryByteButZeroAsACharacter) {
    struct Case {
        Register reg;
        std::int32_t value;
        std::string told;  // the characters heard, '|' for a clearing
    };
    const Case cases[] = {
        {A, 0x41, "A"},  {B, 0x21, "!"},     {A, 0x01, "\x01"}, {B, 0x7F, "\x7f"},
        {A, 0x80, "\x80"}, {B, 0xFF, "\xff"}, {A, 0x00, "|"},     {B, 0x00, "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        WindowRig rig;
        std::string told;
        rig.parts.output.printed.connect([&told](char ch) { told.push_back(ch); });
        rig.parts.output.cleared.connect([&told] { told.push_back('|'); });
        rig.parts.Text5.setText("Hi");
        rig.setReg(c.reg, c.value);
        rig.execute(code::OUTA, c.reg, kModeNone, 0);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(rig.parts.Text5.text(), c.value == 0 ? "" : "Hi" + c.told);
    }
}

TEST(OrgFcbInstructions, FcbFillsFromTheOriginAndStopsAtTheLastFreeByte) {
    WindowRig rig;
    rig.execute(code::ORG, kRegNone, IMM, 0x1EE);
    EXPECT_EQ(rig.machine().dataPointer(), 0x1EE);
    EXPECT_EQ(rig.machine().reg(kRegPC), 0x1EE);

    // $1EE, then $1EF three times: the pointer stays on the last free byte.
    for (int value : {0x11, 0x22, 0x33, 0x44}) rig.execute(code::FCB, kRegNone, IMM, value);
    EXPECT_EQ(rig.machine().ram(0x1EE), 0x11);
    EXPECT_EQ(rig.machine().ram(0x1EF), 0x44);
    EXPECT_EQ(rig.machine().ram(0x1F0), 0);
    EXPECT_EQ(rig.machine().dataPointer(), 0x1EF);
    EXPECT_EQ(rig.machine().reg(kRegPC), 0x1EF);
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegPC)].text(), "01ef");
    EXPECT_EQ(rig.parts.Grid1.text(0x1EF + 1, 1), "44");
    EXPECT_TRUE(rig.platform.shown().empty());
}

TEST(OrgFcbInstructions, OrgThenFcbWritesConsecutiveBytes) {
    WindowRig rig;
    rig.execute(code::ORG, kRegNone, IMM, 0x100);
    rig.execute(code::FCB, kRegNone, IMM, 0xAB);
    EXPECT_EQ(rig.machine().reg(kRegPC), 0x100);
    rig.execute(code::FCB, kRegNone, IMM, 0xCD);
    EXPECT_EQ(rig.machine().reg(kRegPC), 0x101);
    EXPECT_EQ(rig.machine().ram(0x100), 0xAB);
    EXPECT_EQ(rig.machine().ram(0x101), 0xCD);
    EXPECT_EQ(rig.machine().dataPointer(), 0x102);
    EXPECT_EQ(rig.parts.Grid1.text(0x101 + 1, 1), "cd");
}

// --- phase 2: a line being run shows its mode and register in the palette ---
TEST(RunningInstructionLine, MirrorsItsModeAndRegisterInThePalette) {
    struct Case {
        const char* name;
        Op op;
        int option1;  // expected index: A, B, D, X, Y, SP
        int option2;  // expected index: IMM, DIR, EXT, IX, IY
    };
    // The palette starts on register A and mode IMM before every row.
    const Case cases[] = {
        {"LDAB_dir", {code::LDA, B, DIR, 0x10}, 1, 1},
        {"LDD_ext", {code::LD, D, EXT, 0x10}, 2, 2},
        {"LDX_indexed_Y_leaves_register", {code::LD, X, IDY, 0x10}, 0, 4},
        {"INC_memory_indexed_X", {code::INC, MEM, IDX, 0x10}, 0, 3},
        {"branch_leaves_mode", {code::BRA, MEM, kModeTarget, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig rig;
        rig.setReg(X, 0x20);
        rig.setReg(Y, 0x20);
        rig.parts.palette.Option1.click(0);
        rig.parts.palette.Option2.click(0);
        rig.addLine(code::NOP);
        rig.execute(c.op.code, c.op.reg, c.op.mode, c.op.operand);
        EXPECT_EQ(rig.parts.palette.Option1.selected(), c.option1);
        EXPECT_EQ(rig.parts.palette.Option2.selected(), c.option2);
        EXPECT_EQ(NumberOf(rig.parts.palette.currentMode()), c.option2);
    }
}

// --- phase 5: ABA, SBA, DAA and TBA make A the palette's register, TAB makes it B ---
TEST(RunningInstructionLine, AccumulatorResultsBecomeThePalettesRegister) {
    struct Case {
        MnemonicCode code;
        int startOption;
        int option1;
    };
    const Case cases[] = {
        {code::ABA, 1, 0}, {code::SBA, 1, 0}, {code::DAA, 1, 0}, {code::TBA, 1, 0}, {code::TAB, 0, 1},
        {code::CBA, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InstructionFor(c.code).name);
        WindowRig rig;
        rig.parts.palette.Option1.click(c.startOption);
        rig.execute(c.code, kRegNone, kModeNone, 0);
        EXPECT_EQ(rig.parts.palette.Option1.selected(), c.option1);
        EXPECT_EQ(NumberOf(rig.parts.palette.currentRegister()), c.option1);
    }
}

}  // namespace
}  // namespace hc11::test
