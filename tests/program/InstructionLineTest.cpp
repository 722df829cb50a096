// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/support/CodePrinting.h"

namespace hc11 {
namespace {

struct LineCase {
    const char* what;
    MnemonicCode code;
    Register reg;
    AddressingMode mode;
    const char* label;
    const char* operand;
    int symbol;
    const char* expected;
};

// The columns: label 1-7, mnemonic 8-15, prefix 16, operand and suffix 17-26, two blanks,
// then code, mode, register and symbol index in three places, two blanks apart.
const LineCase kLines[] = {
    {"immediate load", code::LDA, kRegA, kModeImmediate, "", "$05", -1,
     "       LDAA    #$05          0    0    0   -1 "},
    {"X indexed", code::LDA, kRegA, kModeIndexedX, "", "$10", -1,
     "       LDAA     $10,X        0    3    0   -1 "},
    {"Y indexed store", code::STA, kRegB, kModeIndexedY, "", "$05", -1,
     "       STAB     $05,Y        1    4    1   -1 "},
    {"label line", code::LABEL, kRegNone, kModeNone, "LOOP", "", 0,
     "LOOP                         33  -1   -1    0 "},
    // The longest name at the last row of a full table.
    {"label of six characters", code::LABEL, kRegNone, kModeNone, "LOOPER", "", 100,
     "LOOPER                       33  -1   -1    100"},
    {"EQU line", code::EQU, kRegNone, kModeNone, "COUNT", "$20", 3,
     "COUNT  EQU      $20          32  -1   -1    3 "},
    {"16-bit load keeps two letters", code::LD, kRegX, kModeImmediate, "", "$1234", -1,
     "       LDX     #$1234        36   0    4   -1 "},
    {"push takes three letters", code::PSHA, kRegX, kModeNone, "", "", -1,
     "       PSHX                  47  -1    4   -1 "},
    {"OUTA with B", code::OUTA, kRegB, kModeNone, "", "", -1,
     "       OUTB                  84  -1    1   -1 "},
    {"FCB: no register letter, no #", code::FCB, kRegA, kModeImmediate, "", "$41", -1,
     "       FCB      $41          85   0    0   -1 "},
    {"ORG", code::ORG, kRegA, kModeImmediate, "", "$0100", -1,
     "       ORG      $0100        35   0    0   -1 "},
    {"branch to a label", code::BNE, kRegNone, kModeTarget, "", "LOOP", 0,
     "       BNE      LOOP         30   5   -1    0 "},
    {"register form without operand", code::INC, kRegA, kModeImmediate, "", "", -1,
     "       INCA                  23   0    0   -1 "},
    {"no operand, no register", code::NOP, kRegNone, kModeNone, "", "", -1,
     "       NOP                   81  -1   -1   -1 "},
    {"file placeholder index", code::LDA, kRegA, kModeDirect, "", "COUNT", -8888,
     "       LDAA     COUNT        0    1    0   -8888"},
    // An operand field wider than its columns is cut with the readable part at 29 characters.
    {"overlong EQU value", code::EQU, kRegNone, kModeNone, "BIG", "-1000000000", 0,
     "BIG    EQU      -1000000000   32  -1   -1    0 "},
};

TEST(InstructionLineFormat, ColumnsAndReadBack) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        const std::string line = FormatInstructionLine(c.code, c.reg, c.mode, c.label, c.operand, c.symbol);
        EXPECT_EQ(line, c.expected);
        EXPECT_EQ(LineCode(line), c.code);
        EXPECT_EQ(LineLabelName(line), c.label);
        EXPECT_EQ(LineRegister(line), c.reg);
        EXPECT_EQ(LineSymbolIndex(line), c.symbol);
    }
}

TEST(InstructionLineFormat, ModeReadsBack) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LineMode(FormatInstructionLine(c.code, c.reg, c.mode, c.label, c.operand, c.symbol)), c.mode);
    }
}

TEST(InstructionLineFormat, SpecialLinesCarryOnlyText) {
    EXPECT_EQ(FormatInstructionLine(code::COMMENT, kRegD, kModeDirect, "*hello", "x", 3), "*hello");
    EXPECT_EQ(FormatInstructionLine(code::START, kRegA, kModeImmediate, std::string(kStartLine), "", 0), kStartLine);
    EXPECT_EQ(LineCode("*just a note"), code::COMMENT);
    EXPECT_EQ(LineCode(kStartLine), code::START);
    EXPECT_EQ(LineCode(kStopLine), code::STOP);
    // A comment whose text is the START or STOP text comes back as that line.
    EXPECT_EQ(LineCode("*" + std::string(kStopLine)), code::STOP);
    EXPECT_EQ(LineSymbolIndex("*   0   0   0  12"), -1);
}

TEST(InstructionLineFormat, ARowNumberOfThreeDigitsReadsBackWhole) {
    const std::string line = FormatInstructionLine(code::BRA, kRegNone, kModeTarget, "", "FAR", 100);
    EXPECT_EQ(LineSymbolIndex(line), 100);
}

// The numeric columns as a hand edit may leave them: the plain forms and the ones only the
// full number reading takes.
TEST(InstructionLineFields, NumberColumnsReadEveryForm) {
    const struct {
        const char* code;    // columns 30-32
        const char* mode;    // 34-35
        const char* symbol;  // 44 on
        int wantCode, wantMode, wantSymbol;
    } cases[] = {
        {" 36", " 0", "   -1", 36, 0, -1},
        {"036", "-1", "  100", 36, -1, 100},
        {"  7", "-2", "  +5", 7, -1, 5},  // -1 is the only negative mode
        {"$24", "&h", "-8888", 0, 0, -8888},
        {"abc", "  ", "   ", 0, -1, -1},
        {" 1.", " 2", " 999999999", 1, 2, 999999999},
        {"   ", " x", "1234567890", 0, -1, 1234567890},
        {"1 2", "+1", "- 5", 12, -1, -1},  // a sign apart from its digits is no number
    };
    for (const auto& c : cases) {
        const std::string line = std::string(29, ' ') + c.code + " " + c.mode + std::string(8, ' ') + c.symbol;
        SCOPED_TRACE(line);
        EXPECT_EQ(NumberOf(LineCode(line)), c.wantCode);
        EXPECT_EQ(NumberOf(LineMode(line)), c.wantMode);
        EXPECT_EQ(LineSymbolIndex(line), c.wantSymbol);
    }
}

// A damaged file's register or mode column may hold a number that names none: it reads
// back as that number, so a rewrite of the line keeps it, and the line names no register.
TEST(InstructionLineFields, NumbersThatNameNoRegisterOrModeReadBackAsThemselves) {
    const struct {
        int reg, mode;
    } cases[] = {{kRegisterCount, 6}, {42, 7}, {kRegisterCount, 9}};
    for (const auto& c : cases) {
        const std::string line =
            FormatInstructionLine(code::LDA, RegisterNumbered(c.reg), ModeNumbered(c.mode), "", "$10", -1);
        SCOPED_TRACE(line);
        EXPECT_EQ(NumberOf(LineRegister(line)), c.reg);
        EXPECT_EQ(NumberOf(LineMode(line)), c.mode);
        EXPECT_FALSE(IsRegister(LineRegister(line)));
        EXPECT_EQ(line.substr(7, 8), "LDA     ") << "no register letter";
        EXPECT_EQ(FormatInstructionLine(LineCode(line), LineRegister(line), LineMode(line), "", "$10", -1), line);
    }
}

TEST(InstructionLineFields, OtherLayoutsReadAsDefaults) {
    const char* odd[] = {"", "x", "garbage that is long enough to reach every column of the layout", "\xff\xfe\x01",
                         "                                                                    "};
    for (const char* line : odd) {
        SCOPED_TRACE(line);
        EXPECT_EQ(NumberOf(LineCode(line)), 0);
        EXPECT_EQ(LineMode(line), kModeNone);
        EXPECT_EQ(LineRegister(line), kRegNone);
        EXPECT_EQ(LineSymbolIndex(line), -1);
    }
    EXPECT_EQ(LineOperandText("short"), "");
}

// Names as the symbol tables compare them: whole up to six characters, and an operand
// without its index suffix, whether the suffix fits the six columns, is cut inside them or
// lies beyond them.
TEST(InstructionLineFields, NamesReadBackWhole) {
    struct NameCase {
        const char* what;
        MnemonicCode code;
        const char* label;
        const char* operand;
        AddressingMode mode;
        const char* labelName;
        const char* operandName;
    };
    const NameCase cases[] = {
        {"label of one character", code::LABEL, "L", "", kModeNone, "L", ""},
        {"label of four characters", code::LABEL, "LOOP", "", kModeNone, "LOOP", ""},
        {"label of six characters", code::LABEL, "LOOPER", "", kModeNone, "LOOPER", ""},
        {"EQU of six characters", code::EQU, "COUNTS", "$ffff", kModeNone, "COUNTS", "$ffff"},
        {"branch to a six-character label", code::BRA, "", "LOOPER", kModeTarget, "", "LOOPER"},
        {"X indexed, three characters", code::LDA, "", "CNT", kModeIndexedX, "", "CNT"},
        {"X indexed, four characters: the suffix ends the six columns", code::LDA, "", "LOOP", kModeIndexedX, "",
         "LOOP"},
        {"X indexed, five characters: cut at the comma", code::LDA, "", "NAMES", kModeIndexedX, "", "NAMES"},
        {"Y indexed, five characters: cut at the comma", code::STA, "", "NAMES", kModeIndexedY, "", "NAMES"},
        {"X indexed, six characters: the suffix lies beyond", code::LDA, "", "COUNTS", kModeIndexedX, "", "COUNTS"},
        {"Y indexed, six characters", code::LDA, "", "COUNTS", kModeIndexedY, "", "COUNTS"},
        {"direct, six characters", code::LDA, "", "COUNTS", kModeDirect, "", "COUNTS"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Register reg = c.mode == kModeNone || c.mode == kModeTarget ? kRegNone : kRegA;
        const std::string line = FormatInstructionLine(c.code, reg, c.mode, c.label, c.operand, 2);
        EXPECT_EQ(LineLabelName(line), c.labelName);
        EXPECT_EQ(LineOperandName(line), c.operandName);
    }
}

// A hand-edited or damaged line can hold blanks between a name and its index suffix; they
// are not part of the name, which must still match its table row.
TEST(InstructionLineFields, BlanksBeforeTheIndexSuffixAreNotPartOfTheName) {
    struct EditCase {
        const char* what;
        AddressingMode mode;
        const char* columns17to24;
        const char* operandName;
    };
    const EditCase cases[] = {
        {"blank before a suffix that ends the six columns", kModeIndexedX, "CNT ,X  ", "CNT"},
        {"blanks before a comma at the sixth column", kModeIndexedY, "AB   ,Y ", "AB"},
        {"blanks inside the name stay", kModeIndexedY, "A Y  ,Y ", "A Y"},
        {"only blanks before the comma", kModeIndexedX, "     ,X ", ""},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string line = FormatInstructionLine(code::LDA, kRegA, c.mode, "", "NAME", 0);
        line.replace(16, 8, c.columns17to24);
        ASSERT_EQ(LineMode(line), c.mode);
        EXPECT_EQ(LineOperandName(line), c.operandName);
    }
}

TEST(InstructionLineFields, OperandTextAndValue) {
    const std::string indexed = FormatInstructionLine(code::LDA, kRegA, kModeIndexedX, "", "CNT", 2);
    EXPECT_EQ(LineOperandText(indexed), "CNT,X     ");

    EXPECT_EQ(LineOperandValue("$10,X     "), 0x10);
    EXPECT_EQ(LineOperandValue("$ffff     "), 0xFFFF);
    EXPECT_EQ(LineOperandValue("NONE:ERR  "), 0);
    EXPECT_EQ(LineOperandValue(""), 0);
}

}  // namespace
}  // namespace hc11
