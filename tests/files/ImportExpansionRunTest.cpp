// SPDX-License-Identifier: GPL-3.0-or-later
// The sequences the import writes for instructions the simulator does not have, imported
// and run: right shifts give the CPU's bits and carry (and its N, Z, V where the report
// says so), ABX and ABY the CPU's index register with every other register and flag kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/Codes.h"
#include "tests/files/FilesRig.h"
#include "tests/support/BoxDescription.h"

namespace hc11::test {
namespace {

// Imports the lines, runs them from the first, and expects no box but the import's
// closing message and the run's end.
void ImportAndRun(FilesRig& rig, const std::vector<std::string>& source) {
    rig.importSource(rig.file("case.asm", source));
    ASSERT_FALSE(rig.platform.shown().empty());
    EXPECT_EQ(rig.platform.shown().back().title, "Import");
    rig.platform.clearShown();
    rig.parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"});
}

std::string Hex(int value, int digits) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string text = "$";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0xF];
    return text;
}

struct Shifted {
    int value;
    bool carry, n, z, v;
};

// The CPU's right shifts of a byte.
Shifted RightShift(const std::string& kind, int m, bool carryIn) {
    Shifted r{};
    if (kind == "ROR") r.value = (m >> 1) | (carryIn ? 0x80 : 0);
    else if (kind == "LSR") r.value = m >> 1;
    else r.value = (m >> 1) | (m & 0x80);  // ASR
    r.carry = (m & 1) != 0;
    r.n = (r.value & 0x80) != 0;
    r.z = r.value == 0;
    r.v = r.n != r.carry;
    return r;
}

void ExpectFlags(FilesRig& rig, bool n, bool z, bool v, bool c) {
    EXPECT_EQ(rig.machine().isSet(kFlagN), n) << "N";
    EXPECT_EQ(rig.machine().isSet(kFlagZ), z) << "Z";
    EXPECT_EQ(rig.machine().isSet(kFlagV), v) << "V";
    EXPECT_EQ(rig.machine().isSet(kFlagC), c) << "C";
}

// The bytes at both ends of each half and of the whole, with the carry in set and clear.
const int kBytes[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0x81, 0xFE, 0xFF};

TEST(ImportedRightShift, RegistersGiveTheCpusBitsCarryAndFlags) {
    for (const char* kind : {"ROR", "LSR", "ASR"}) {
        for (const char reg : {'A', 'B'}) {
            for (const int m : kBytes) {
                for (const bool carryIn : {false, true}) {
                    const std::string word = std::string(kind) + reg;
                    SCOPED_TRACE(word + " of " + Hex(m, 2) + (carryIn ? " with C" : ""));
                    FilesRig rig;
                    const char other = reg == 'A' ? 'B' : 'A';
                    ImportAndRun(rig, {std::string(" LDA") + other + " #$5A", std::string(" LDA") + reg + " #" + Hex(m, 2),
                                       carryIn ? " SEC" : " CLC", " " + word});
                    const Shifted expected = RightShift(kind, m, carryIn);
                    EXPECT_EQ(rig.machine().reg(reg == 'A' ? kRegA : kRegB), expected.value);
                    EXPECT_EQ(rig.machine().reg(reg == 'A' ? kRegB : kRegA), 0x5A) << "the other accumulator";
                    ExpectFlags(rig, expected.n, expected.z, expected.v, expected.carry);
                }
            }
        }
    }
}

// A memory byte: the same bits and carry; V is cleared, as every store of the simulator
// clears it. ASR borrows A and gives it back.
TEST(ImportedRightShift, MemoryBytesGiveTheCpusBitsAndCarry) {
    const char* const operands[] = {"CELL", "1,X"};
    for (const char* kind : {"ROR", "LSR", "ASR"}) {
        for (const char* operand : operands) {
            for (const int m : kBytes) {
                for (const bool carryIn : {false, true}) {
                    SCOPED_TRACE(std::string(kind) + " " + operand + " of " + Hex(m, 2) + (carryIn ? " with C" : ""));
                    FilesRig rig;
                    ImportAndRun(rig, {"CELL EQU $41", " LDX #$40", " LDAB #" + Hex(m, 2), " STAB CELL",
                                       " LDAA #$C3", carryIn ? " SEC" : " CLC", std::string(" ") + kind + " " + operand});
                    const Shifted expected = RightShift(kind, m, carryIn);
                    EXPECT_EQ(rig.machine().ram(0x41), expected.value);
                    EXPECT_EQ(rig.machine().reg(kRegA), 0xC3) << "A is given back";
                    EXPECT_EQ(rig.machine().reg(kRegB), m);
                    ExpectFlags(rig, expected.n, expected.z, false, expected.carry);
                }
            }
        }
    }
}

TEST(ImportedRightShift, LsrdShiftsAllOfD) {
    for (const int d : {0x0000, 0x0001, 0x00FF, 0x0100, 0x0180, 0x8001, 0xFFFE, 0xFFFF}) {
        SCOPED_TRACE(Hex(d, 4));
        FilesRig rig;
        ImportAndRun(rig, {" LDD #" + Hex(d, 4), " SEC", " LSRD"});
        EXPECT_EQ(rig.machine().reg(kRegD), d >> 1);
        EXPECT_EQ(rig.machine().isSet(kFlagC), (d & 1) != 0);
    }
}

// Word arithmetic in every operand mode: ADDD and SUBD as byte pairs give the CPU's D and
// carry; CPD is the simulator's own, so every branch after it goes as on the CPU.
TEST(ImportedWordArithmetic, EveryModeGivesTheCpusDAndCarry) {
    struct Pair {
        int d, m;
    };
    const Pair pairs[] = {{0x0000, 0x0000}, {0x00FF, 0x0001}, {0x7FFF, 0x0001}, {0xFFFF, 0x0001},
                          {0x8000, 0xFFFF}, {0x1234, 0x1234}, {0x0001, 0x0002}, {0xFF00, 0x0100}};
    // The operand M at $40-$41 (and at $41-$42 for "1,X" with X = $40).
    const char* const modes[] = {"#M", "$40", "WORD", "1,X", "1, X"};
    for (const char* word : {"ADDD", "SUBD", "CPD"}) {
        for (const char* mode : modes) {
            for (const Pair& p : pairs) {
                SCOPED_TRACE(std::string(word) + " " + mode + ": " + Hex(p.d, 4) + ", " + Hex(p.m, 4));
                std::string operand = mode;
                if (operand == "#M") operand = "#" + Hex(p.m, 4);
                const bool indexed = operand.find('X') != std::string::npos;
                const int at = indexed ? 0x41 : 0x40;
                FilesRig rig;
                ImportAndRun(rig, {"WORD EQU $40", " LDX #$40", " LDD #" + Hex(p.m, 4), " STD " + Hex(at, 4),
                                   " LDD #" + Hex(p.d, 4), " CLC", std::string(" ") + word + " " + operand,
                                   " BEQ EQ", " BHI HI", " BLO LO", "EQ LDX #1", " BRA *", "HI LDX #2", " BRA *",
                                   "LO LDX #3"});
                const int sum = std::string(word) == "ADDD" ? p.d + p.m : p.d - p.m;
                const int expectedD = std::string(word) == "CPD" ? p.d : (sum & 0xFFFF);
                EXPECT_EQ(rig.machine().reg(kRegD), expectedD);
                EXPECT_EQ(rig.machine().isSet(kFlagC), std::string(word) == "ADDD" ? sum > 0xFFFF : p.d < p.m) << "C";
                if (std::string(word) == "CPD") {
                    const int branch = p.d == p.m ? 1 : (p.d > p.m ? 2 : 3);
                    EXPECT_EQ(rig.machine().reg(kRegX), branch) << "the branch taken after CPD";
                    EXPECT_EQ(rig.machine().isSet(kFlagN), (((p.d - p.m) & 0xFFFF) & 0x8000) != 0) << "N";
                }
            }
        }
    }
}

// ABX and ABY: the sum wraps at 16 bits, B is unsigned, and A, B, the other index register
// and every flag (set through TAP) are what they were.
TEST(ImportedIndexAdd, AddsBAndKeepsEveryOtherRegisterAndFlag) {
    struct Case {
        int index, b, ccr;
    };
    const Case cases[] = {
        {0x0000, 0x00, 0x00}, {0x0000, 0x00, 0x04}, {0x00FF, 0x01, 0x0F}, {0x1234, 0xFF, 0x20},
        {0xFF80, 0x80, 0x2F}, {0xFFFF, 0x01, 0x0A}, {0x7FFF, 0x01, 0x01}, {0x0100, 0xFF, 0x08},
    };
    for (const char* word : {"ABX", "ABY"}) {
        const bool x = std::string(word) == "ABX";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(word) + " " + Hex(c.index, 4) + " + " + Hex(c.b, 2) + ", CCR " + Hex(c.ccr, 2));
            FilesRig rig;
            ImportAndRun(rig, {" LDS #$01EF", std::string(x ? " LDX #" : " LDY #") + Hex(c.index, 4),
                               std::string(x ? " LDY" : " LDX") + " #$BEEF", " LDAB #" + Hex(c.b, 2),
                               " LDAA #" + Hex(c.ccr, 2), " TAP", std::string(" ") + word});
            EXPECT_EQ(rig.machine().reg(x ? kRegX : kRegY), (c.index + c.b) & 0xFFFF);
            EXPECT_EQ(rig.machine().reg(x ? kRegY : kRegX), 0xBEEF);
            EXPECT_EQ(rig.machine().reg(kRegA), c.ccr);
            EXPECT_EQ(rig.machine().reg(kRegB), c.b);
            EXPECT_EQ(rig.machine().reg(kRegSP), 0x1EF);
            EXPECT_EQ(rig.machine().reg(kRegCCR), c.ccr);
            ExpectFlags(rig, c.ccr & 0x08, c.ccr & 0x04, c.ccr & 0x02, c.ccr & 0x01);
            EXPECT_EQ(rig.machine().isSet(kFlagH), (c.ccr & 0x20) != 0) << "H";
        }
    }
}

// A source written for a board whose monitor set SP: the import sets it, and the pushes,
// the call and ABX run inside the RAM without a box.
TEST(ImportedIndexAdd, AStackUsedBeforeAnyLdsIsSetFirst) {
    FilesRig rig;
    ImportAndRun(rig, {" LDX #$0010", " LDAB #$05", " ABX", " PSHB", " JSR SUB", " PULA", " BRA *",
                       "SUB INCB", " RTS"});
    EXPECT_EQ(rig.machine().reg(kRegX), 0x15);
    EXPECT_EQ(rig.machine().reg(kRegA), 5);
    EXPECT_EQ(rig.machine().reg(kRegB), 6);
    EXPECT_EQ(rig.machine().reg(kRegSP), 0x1EF);
    EXPECT_EQ(rig.machine().ram(0x1EF), 5) << "PSHB wrote at the top of the RAM below the ports";
}

}  // namespace
}  // namespace hc11::test
