// SPDX-License-Identifier: GPL-3.0-or-later
// The forms of the common Motorola-style 68HC11 assemblers, each as source lines and the
// lines they become, with the report's rows for them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "import/ImportTranslator.h"
#include "tests/import/SplitAt.h"

namespace hc11 {
namespace {

using Row = std::pair<int, std::string>;  // source line, what the report says

struct DialectCase {
    const char* name;
    const char* source;    // lines separated by "\n"
    const char* produced;  // the translation, lines separated by "\n"
    std::vector<Row> report;
};

void PrintTo(const DialectCase& c, std::ostream* os) { *os << c.name; }

class ImportDialect : public ::testing::TestWithParam<DialectCase> {};

TEST_P(ImportDialect, BecomesTheseLines) {
    const DialectCase& c = GetParam();
    const ImportResult result = TranslateOrdinarySource(c.source);
    EXPECT_EQ(SplitAt(result.text, "\r\n"), SplitAt(c.produced, "\n"));
    std::vector<Row> report;
    for (const ImportReportEntry& e : result.report) report.emplace_back(e.sourceLine, e.what);
    EXPECT_EQ(report, c.report);
}

const std::string kStackSet =
    "the stack is used before any LDS: the program starts with LDS #$01ef, the top of the RAM below the ports";

const DialectCase kDialects[] = {
    // Blanks inside operand lists, after "#" and around the index comma.
    {"BlanksInLists",
     "N  FCB  1, 2, 11, 14, $FF\n LDAA N+4\n LDAB 0, X\n STAA 2 ,Y\n LDAA # 5",
     "N      EQU    $00\nNP4    EQU    $04\n       ORG    $0000\n       FCB    $01\n       FCB    $02\n"
     "       FCB    $0b\n       FCB    $0e\n       FCB    $ff\n       LDAA   NP4\n       LDAB   $00,X\n"
     "       STAA   $02,Y\n       LDAA   #$05",
     {{2, "\"N+4\" became the equate NP4 = $04"}}},
    // Number forms: prefixes, suffixes, character constants.
    {"Numbers",
     " FCB 0FFH,17Q,17O,101B,0x1F,%101,@17,$1f,'A,\"B\",&9,0B,10D\nmax RMB &2\ntam EQU &18\n LDAA #&0\n"
     " LDAB #tam\n LDAA #&H1F\n LDAA #~$0F",
     "max    EQU    $0d\ntam    EQU    $12\n       ORG    $0000\n       FCB    $ff\n       FCB    $0f\n"
     "       FCB    $0f\n       FCB    $05\n       FCB    $1f\n       FCB    $05\n       FCB    $0f\n"
     "       FCB    $1f\n       FCB    $41\n       FCB    $42\n       FCB    $09\n       FCB    $00\n"
     "       FCB    $0a\n       LDAA   #$00\n       LDAB   #tam\n       LDAA   #$1f\n       LDAA   #$f0",
     {}},
    // Other assemblers' names for instructions.
    {"Aliases",
     " CMPD #$1234\n LDAD $10\n STAD $12\n CMPX #1\n CMPY #2",
     "       CPD    #$1234\n       LDD    $10\n       STD    $12\n       CPX    #$0001\n       CPY    #$0002",
     {{1, "CMPD is another name of CPD: written as CPD"},
      {2, "LDAD is another name of LDD: written as LDD"},
      {3, "STAD is another name of STD: written as STD"},
      {4, "CMPX is another name of CPX: written as CPX"},
      {5, "CMPY is another name of CPY: written as CPY"}}},
    // The old two-field form; where the source names A, "CLR A" clears the byte.
    {"TwoFields",
     " LDA A #5\n STA B 0,X\n add a #1\n CLR A\n lda b 1,x\n PSH X\n PUL B",
     "       LDS    #$01ef\n       LDAA   #$05\n       STAB   $00,X\n       ADDA   #$01\n       CLRA\n"
     "       LDAB   $01,X\n       PSHX\n       PULB",
     {{1, "the register written apart: read as LDAA"},
      {2, "the register written apart: read as STAB"},
      {3, "the register written apart: read as ADDA"},
      {4, "the register written apart: read as CLRA"},
      {5, "the register written apart: read as LDAB"},
      {6, "the register written apart: read as PSHX"},
      {6, kStackSet},
      {7, "the register written apart: read as PULB"}}},
    {"TwoFieldsNamedByTheSource",
     "A RMB 1\n CLR A\n INC B",
     "A      EQU    $00\n       CLR    A\n       INCB",
     {{2, "A is a name of this source: CLR A works on the byte it names, not on the register"},
      {3, "the register written apart: read as INCB"}}},
    // Directives and mnemonics in column 1, labels with a colon, lower case.
    {"ColumnOne",
     "org $0040\nV rmb 1\nloop: ldaa V\n deca\n bne loop\nend",
     "V      EQU    $40\nloop   LDAA   V\n       DECA\n       BNE    loop",
     {{1, "ORG stands in column 1, where labels stand: read as the directive"},
      {6, "END stands in column 1, where labels stand: read as the directive"}}},
    // A column-1 word that the source uses as a name stays a label.
    {"ColumnOneNameUsed",
     "LOOP DECA\n BNE END\n BRA LOOP\nEND\n NOP",
     "LOOP   DECA\n       BNE    END\n       BRA    LOOP\nEND\n       NOP",
     {}},
    // Dotted directives and FILL.
    {"Directives",
     " .org $10\nW .word $1234\nB .byte 1, 2\nT .ascii \"Hi\"\nF FILL $AA,2\nZ .blkb 2\nE .equ 5\n LDAA #E",
     "W      EQU    $10\nB      EQU    $12\nT      EQU    $14\nF      EQU    $16\nZ      EQU    $18\n"
     "E      EQU    5\n       ORG    $0010\n       FCB    $12\n       FCB    $34\n       FCB    $01\n"
     "       FCB    $02\n       FCB    $48\n       FCB    $69\n       FCB    $aa\n       FCB    $aa\n"
     "       LDAA   #E",
     {}},
    // Code and data after END that the lines before it use; a label on the END line.
    {"AfterEndUsed",
     " JSR SUB\n STAA RES\nDONE BRA DONE\n END\nSUB LDAA #3\n RTS\nRES RMB 1",
     "RES    EQU    $00\n       LDS    #$01ef\n       JSR    SUB\n       STAA   RES\nDONE   STOP\n"
     "SUB    LDAA   #$03\n       RTS",
     {{1, kStackSet},
      {3, "BRA to its own line became STOP"},
      {4, "END: the 3 lines after it define SUB, RES, which the lines before it use: read as part of the program"}}},
    {"AfterEndUnused", " NOP\n END\nX NOP", "       NOP", {{2, "END: the 1 line after it left out"}}},
    // A second END among the lines read on says nothing of its own.
    {"AfterEndUsedTwoEnds", " JSR SUB\n END\nSUB RTS\n END",
     "       LDS    #$01ef\n       JSR    SUB\nSUB    RTS",
     {{1, kStackSet},
      {2, "END: the 2 lines after it define SUB, which the lines before it use: read as part of the program"}}},
    {"LabelOnEnd",
     "LOOP DECA\n BEQ ENDW\n BRA LOOP\nENDW END",
     "LOOP   DECA\n       BEQ    ENDW\n       BRA    LOOP\nENDW",
     {}},
    // Right shifts as left rotations through the carry.
    {"RotateRight", " RORB", "       ROLB\n       ROLB\n       ROLB\n       ROLB\n       ROLB\n       ROLB\n"
                             "       ROLB\n       ROLB",
     {{1, "RORB became 8 ROLB: the same bits and carry"}}},
    {"ShiftRight", "L LSRA\n BRA L",
     "L\n       CLC\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n"
     "       ROLA\n       ROLA\n       BRA    L",
     {{1, "LSRA became CLC then 8 ROLA: the same bits and carry"}}},
    {"ShiftRightArithmetic", " ASRA",
     "       STAA   $00\n       ASL    $00\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n"
     "       ROLA\n       ROLA\n       ROLA",
     {{1, "ASRA became STAA $00, ASL $00 then 8 ROLA: the same bits and carry"}}},
    {"ShiftMemoryArithmetic", "V RMB 1\n ASR 2,X",
     "V      EQU    $00\n       STAA   $01\n       LDAA   $02,X\n       ASLA\n       LDAA   $01\n"
     "       ROL    $02,X\n       ROL    $02,X\n       ROL    $02,X\n       ROL    $02,X\n       ROL    $02,X\n"
     "       ROL    $02,X\n       ROL    $02,X\n       ROL    $02,X",
     {{2, "ASR became a copy of bit 7 in the carry (through A and $01) then 8 ROL: the same bits and carry; V is "
          "then cleared, where the CPU sets it to N xor C"}}},
    {"ShiftD", " LSRD",
     "       CLC\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n       ROLA\n"
     "       ROLA\n       ROLB\n       ROLB\n       ROLB\n       ROLB\n       ROLB\n       ROLB\n       ROLB\n"
     "       ROLB",
     {{1, "LSRD became CLC then 8 ROLA then 8 ROLB: the same bits and carry; N, Z and V then tell of B alone (the "
          "CPU clears N and tests all of D)"}}},
    {"ShiftRefused", " ROR #1\n LSR $200", "*! ROR #1\n*! LSR $200",
     {{1, "ROR needs a memory operand; kept as a comment"},
      {2, "address $0200 lies outside the RAM ($0000-$01ff); kept as a comment"}}},
    // ABX through XGDX, with the flags noted by branches and given back by TAP.
    {"IndexAdd", " LDS #$01EF\n ABX",
     "       LDS    #$01ef\n       ORG    $0000\n       FCB    $00\n       FCB    $00\n       FCB    $00\n"
     "       BPL    ABXN\n       ORG    $0000\n       FCB    $08\nABXN   BNE    ABXZ\n       ORG    $0001\n"
     "       FCB    $04\nABXZ   BVC    ABXV\n       ORG    $0002\n       FCB    $02\nABXV   PSHA\n       INS\n"
     "       TPA\n       ANDA   #$f1\n       ORAA   $00\n       ORAA   $01\n       ORAA   $02\n       STAB   $01\n"
     "       XGDX\n       ADDB   $01\n       ADCA   #$00\n       XGDX\n       TAP\n       DES\n       PULA",
     {{2, "ABX became 28 lines that add B to X through XGDX and keep the flags, using $0000-$0002 and the byte "
          "below the stack"}}},
    // The stack: set where pushes, pulls or calls come before any LDS, TXS or TYS.
    {"StackUsed", " PSHA\n PULB", "       LDS    #$01ef\n       PSHA\n       PULB", {{1, kStackSet}}},
    {"StackSetByTheSource", " TXS\n PSHA", "       TXS\n       PSHA", {}},
    {"StackReturnAlone", " NOP\n RTS", "       NOP\n       RTS", {}},
    // The report says what is there: an operand cut by nothing, a missing value, an empty item.
    {"HonestReasons", " LDAA #\n LDAA\n FCB 1,,2\n BNE",
     "*! FCB 1,,2\n*! LDAA #\n*! LDAA\n*! BNE",
     {{1, "the value after \"#\" is missing; kept as a comment"},
      {2, "the operand is missing; kept as a comment"},
      {3, "FCB has an empty item between its commas; kept as a comment"},
      {4, "the operand is missing; kept as a comment"}}},
};

INSTANTIATE_TEST_SUITE_P(Forms, ImportDialect, ::testing::ValuesIn(kDialects),
                         [](const ::testing::TestParamInfo<DialectCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Data moved out of the addresses outside the RAM.

const DialectCase kMoved[] = {
    // An immediate operand is a number, even where it equals a moved address; a memory
    // operand is an address, and moves.
    {"ImmediateStays",
     " ORG $0000\nV RMB 2\n ORG $C000\n LDX #$FFFF\n STX V\n LDAA $FFFF\n BRA *\n ORG $FFFE\n FDB $C000",
     "V      EQU    $00\n       ORG    $0002\n       FCB    $c0\n       FCB    $00\n       LDX    #$ffff\n"
     "       STX    V\n       LDAA   $03\n       STOP",
     {{3, "ORG $C000 of program lines left out: lines have no address"},
      {4, "#$FFFF is a number and stays $ffff, though the data at $ffff was moved to $0003"},
      {6, "address $ffff moved with its data to $0003"},
      {7, "BRA * became STOP"},
      {8, "ORG $FFFE lies outside the RAM: its data placed at $0002-$0003"}}},
    // The source's own EQU addresses keep their cells.
    {"KeepsOffNamedCells",
     "ORDEN EQU $0000\nCNT EQU $0001\n ORG $C000\n LDAA ORDEN\n STAA CNT\n BRA *\n ORG $FFFE\n FDB $C000",
     "ORDEN  EQU    $00\nCNT    EQU    $01\n       ORG    $0002\n       FCB    $c0\n       FCB    $00\n"
     "       LDAA   ORDEN\n       STAA   CNT\n       STOP",
     {{3, "ORG $C000 of program lines left out: lines have no address"},
      {6, "BRA * became STOP"},
      {7, "ORG $FFFE lies outside the RAM: its data placed at $0002-$0003"}}},
    // With no other room left, the data lies over named cells, and the report says where.
    {"OverNamedCellsWhenNoOtherRoom",
     " ORG $0000\n RMB $1EC\nX EQU $1EC\n ORG $C000\n LDD X\n LDD X+2\n ORG $FFFE\n FDB $C000",
     "X      EQU    $01ec\n       ORG    $01ec\n       FCB    $c0\n       FCB    $00\n       LDD    $01ec\n"
     "       LDD    $01ee",
     {{4, "ORG $C000 of program lines left out: lines have no address"},
      {5, "\"X\" is $01ec, above $ff: written as the number, which reads as extended"},
      {6, "\"X+2\" is $01ee, above $ff: written as the number, which reads as extended"},
      {7, "ORG $FFFE lies outside the RAM: its data placed at $01ec-$01ed"},
      {7, "the data placed at $01ec-$01ed lies over cells the source's own addresses name: no other room was left "
          "in the RAM"}}},
};

INSTANTIATE_TEST_SUITE_P(Moved, ImportDialect, ::testing::ValuesIn(kMoved),
                         [](const ::testing::TestParamInfo<DialectCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hc11
