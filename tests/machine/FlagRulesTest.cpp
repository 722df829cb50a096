// SPDX-License-Identifier: GPL-3.0-or-later
// The two flag rules side by side: every instruction whose flags the taught rules simplify,
// run once under each, with operands at the edges ($00, $7F, $80, $FF, bit 15, the carry
// out of bit 3). Each row gives the machine before and what each rule leaves.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "machine/Codes.h"
#include "machine/FlagRules.h"
#include "machine/InstructionSet.h"
#include "tests/machine/MachineExpectations.h"

namespace hc11::test {
namespace {

// Runs single instructions from hand-written tables and compares the machine afterwards with one
// expected state per flag rule. The tables all feed one parameterized test, which calls RunUnder
// for each row twice, first with the taught rules and then with the real ones. Each call builds
// its own rig, so nothing the first run leaves can reach the second. Within a call the order
// matters: rules and shift direction first, then registers, flags and memory, then the
// instruction, then the checks. Rows where both rules agree are there too, and pin the behaviour
// they share.
constexpr Register A = kRegA, B = kRegB, D = kRegD, CCR = kRegCCR, X = kRegX, Y = kRegY, SP = kRegSP;
// With IMM the operand is the value itself, with DIR it is the address of the cell. The NEG and
// COM rows use IMM with operand 0 for the register form, where the value comes from the register.
constexpr AddressingMode IMM = kModeImmediate, DIR = kModeDirect;

// What one rule must leave behind. The rows fill this by position, as in {{{D, 0x8000}}, "nzv"},
// so changing the order of the members changes what the rows mean. Trailing members may be left
// out and take their defaults.
struct After {
    std::vector<RegValue> regs = {};
    // A row need not name every flag: the MUL rows give C alone, since the rules differ there.
    const char* flags = "";  // upper case set, lower case clear
    std::vector<Cell> ram = {};
    // The pointer decides, not the text: null demands that no box was shown, while an empty string
    // would demand exactly one box with no text.
    const char* message = nullptr;  // the only box shown, if any
};

// One row of a table. Rows use designated initializers, which must follow declaration order, so
// moving a member here stops them compiling.
struct RuleCase {
    const char* name;
    // D is A and B together, A being the high byte, so the MUL rows can set A and B and then
    // expect D.
    std::vector<RegValue> before = {};
    // Mostly chosen opposite to the expected flags, so that a flag left alone is noticed: LDD_8000
    // starts with Z and V set and both must end clear. The TAP rows leave this empty and give the
    // flags through CCR in before.
    const char* flagsBefore = "";
    // Cells that will receive zero start nonzero where the write itself has to show: STS_0000
    // starts both cells at 1, PSHB_00 starts its stack cell at 0xFF.
    std::vector<Cell> ramBefore = {};
    Op op{};
    // The right-hand shifts share the codes of the left-hand ones, and this picks the direction:
    // LSR is code::LSL with true, ROR is code::ROL and ASR is code::ASL.
    bool shiftRight = false;
    After taught;
    After real;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// The expected state is a separate argument and is not picked from c by the rules, so the caller
// has to pair each rule with its own column.
void RunUnder(FlagRules rules, const RuleCase& c, const After& expected) {
    // Both runs of a row fail on the same source lines; the rule's name in the trace tells them
    // apart.
    SCOPED_TRACE(FlagRulesName(rules));
    MachineRig rig;
    rig.executor.setFlagRules(rules);
    rig.shiftRight = c.shiftRight;
    rig.addLine();
    rig.selectLine(0);
    Arrange(rig, c.before, c.flagsBefore, c.ramBefore);

    rig.execute(c.op.code, c.op.reg, c.op.mode, c.op.operand);

    ExpectRegisters(rig, expected.regs);
    ExpectFlags(rig.machine(), expected.flags);
    ExpectRam(rig, c.ramBefore, expected.ram);
    if (expected.message) {
        // This must be an ASSERT, because front() on an empty list is undefined. It returns from
        // this function only, so a failure under the taught rules does not stop the real run.
        ASSERT_EQ(rig.platform.shown().size(), 1u);
        EXPECT_EQ(rig.platform.shown().front().text, expected.message);
    } else {
        // The streamed text is evaluated only when the check fails, that is when a box exists, so
        // front() is never called on an empty list.
        EXPECT_TRUE(rig.platform.shown().empty()) << rig.platform.shown().front().text;
    }
}

// The fixture holds no state because the rig lives inside RunUnder. Every table below is
// instantiated on this one suite under its own prefix.
class FlagRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FlagRule, TaughtAndRealGiveTheirTabledResults) {
    RunUnder(FlagRules::Taught, GetParam(), GetParam().taught);
    RunUnder(FlagRules::Real, GetParam(), GetParam().real);
}

// GoogleTest makes the last part of the test's name from this, so a row's name must be unique in
// its table and hold only letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; }

// --- 16-bit loads take N from bit 15; 16-bit stores too, where the taught store looks
// for a value above 127 ---
const RuleCase kLoadsAndStores[] = {
    {.name = "LDD_8000", .flagsBefore = "nZV", .op = {code::LD, D, IMM, 0x8000},
     .taught = {{{D, 0x8000}}, "nzv"}, .real = {{{D, 0x8000}}, "Nzv"}},
    {.name = "LDX_7FFF", .flagsBefore = "NZV", .op = {code::LD, X, IMM, 0x7FFF},
     .taught = {{{X, 0x7FFF}}, "Nzv"}, .real = {{{X, 0x7FFF}}, "nzv"}},
    {.name = "LDY_FFFF", .flagsBefore = "nZ", .op = {code::LD, Y, IMM, 0xFFFF},
     .taught = {{{Y, 0xFFFF}}, "nz"}, .real = {{{Y, 0xFFFF}}, "Nz"}},
    {.name = "LDS_0000", .flagsBefore = "NzV", .op = {code::LD, SP, IMM, 0},
     .taught = {{{SP, 0}}, "NZv"}, .real = {{{SP, 0}}, "nZv"}},
    {.name = "STD_0080", .before = {{D, 0x0080}}, .flagsBefore = "nZV", .op = {code::ST, D, DIR, 0x30},
     .taught = {{}, "Nzv", {{0x30, 0x00}, {0x31, 0x80}}}, .real = {{}, "nzv", {{0x30, 0x00}, {0x31, 0x80}}}},
    {.name = "STX_007F", .before = {{X, 0x007F}}, .flagsBefore = "NZV", .op = {code::ST, X, DIR, 0x30},
     .taught = {{}, "nzv", {{0x31, 0x7F}}}, .real = {{}, "nzv", {{0x31, 0x7F}}}},
    {.name = "STY_8000", .before = {{Y, 0x8000}}, .flagsBefore = "nZV", .op = {code::ST, Y, DIR, 0x30},
     .taught = {{}, "Nzv", {{0x30, 0x80}, {0x31, 0}}}, .real = {{}, "Nzv", {{0x30, 0x80}, {0x31, 0}}}},
    {.name = "STS_0000", .before = {{SP, 0}}, .flagsBefore = "NzV", .ramBefore = {{0x30, 1}, {0x31, 1}},
     .op = {code::ST, SP, DIR, 0x30}, .taught = {{}, "nZv", {{0x30, 0}, {0x31, 0}}},
     .real = {{}, "nZv", {{0x30, 0}, {0x31, 0}}}},
    {.name = "STAA_80", .before = {{A, 0x80}}, .flagsBefore = "nZV", .op = {code::STA, A, DIR, 0x30},
     .taught = {{}, "Nzv", {{0x30, 0x80}}}, .real = {{}, "Nzv", {{0x30, 0x80}}}},
    {.name = "STAB_7F", .before = {{B, 0x7F}}, .flagsBefore = "NZV", .op = {code::STA, B, DIR, 0x30},
     .taught = {{}, "nzv", {{0x30, 0x7F}}}, .real = {{}, "nzv", {{0x30, 0x7F}}}},
};
// In the four load rows the taught N is the opposite of bit 15: 0x7FFF sets it, 0x8000 does not,
// and 0 gives N and Z together. Among the stores only STD_0080 separates the rules: 0x0080 is 128,
// above 127, so the taught N is set, while bit 15 is clear. The high byte goes to the lower
// address, 0x00 to 0x30 and 0x80 to 0x31.
INSTANTIATE_TEST_SUITE_P(LoadsAndStores, FlagRule, ::testing::ValuesIn(kLoadsAndStores), CaseName);

// --- TAB and TBA clear V on the CPU; its TAP can clear X, never set it ---
const RuleCase kTransfers[] = {
    {.name = "TAB_80", .before = {{A, 0x80}, {B, 0}}, .flagsBefore = "nZV", .op = {code::TAB, kRegNone, kModeNone, 0},
     .taught = {{{B, 0x80}}, "NzV"}, .real = {{{B, 0x80}}, "Nzv"}},
    {.name = "TBA_00", .before = {{A, 0x12}, {B, 0}}, .flagsBefore = "NzV", .op = {code::TBA, kRegNone, kModeNone, 0},
     .taught = {{{A, 0}}, "nZV"}, .real = {{{A, 0}}, "nZv"}},
    {.name = "TBA_7F_V_clear", .before = {{B, 0x7F}}, .flagsBefore = "NZv", .op = {code::TBA, kRegNone, kModeNone, 0},
     .taught = {{{A, 0x7F}}, "nzv"}, .real = {{{A, 0x7F}}, "nzv"}},
    {.name = "TAP_sets_X_only_taught", .before = {{CCR, 0x00}, {A, 0x40}}, .op = {code::TAP, kRegNone, kModeNone, 0},
     .taught = {{{CCR, 0x40}}}, .real = {{{CCR, 0x00}}}},
    {.name = "TAP_clears_X", .before = {{CCR, 0x40}, {A, 0x00}}, .op = {code::TAP, kRegNone, kModeNone, 0},
     .taught = {{{CCR, 0x00}}, "nzvc"}, .real = {{{CCR, 0x00}}, "nzvc"}},
    {.name = "TAP_FF_X_kept", .before = {{CCR, 0x40}, {A, 0xFF}}, .op = {code::TAP, kRegNone, kModeNone, 0},
     .taught = {{{CCR, 0xFF}}, "HNZVC"}, .real = {{{CCR, 0xFF}}, "HNZVC"}},
    {.name = "TAP_BF_X_not_set", .before = {{CCR, 0x00}, {A, 0xFF}}, .op = {code::TAP, kRegNone, kModeNone, 0},
     .taught = {{{CCR, 0xFF}}, "HNZVC"}, .real = {{{CCR, 0xBF}}, "HNZVC"}},
};
// TAB_80 and TBA_00 start with V set, which the taught rules leave as it was; TBA_7F_V_clear shows
// that they do not set it either. X is bit 0x40 of CCR. The taught TAP copies A whole, while the
// real one keeps X only if it was already set: A = 0xFF gives 0xFF from CCR 0x40 but 0xBF from CCR
// 0x00.
INSTANTIATE_TEST_SUITE_P(Transfers, FlagRule, ::testing::ValuesIn(kTransfers), CaseName);

// --- ADC: H is the carry out of bit 3 of R + M + C and V comes from M as it is; SBC's V
// comes from M, not M + C ---
const RuleCase kCarryArithmetic[] = {
    {.name = "ADCA_01_0F_carry", .before = {{A, 0x01}}, .flagsBefore = "hC", .op = {code::ADC, A, IMM, 0x0F},
     .taught = {{{A, 0x11}}, "hnzvc"}, .real = {{{A, 0x11}}, "Hnzvc"}},
    {.name = "ADCA_00_7F_carry", .before = {{A, 0x00}}, .flagsBefore = "hC", .op = {code::ADC, A, IMM, 0x7F},
     .taught = {{{A, 0x80}}, "hNzvc"}, .real = {{{A, 0x80}}, "HNzVc"}},
    {.name = "ADCA_80_FF_carry", .before = {{A, 0x80}}, .flagsBefore = "hC", .op = {code::ADC, A, IMM, 0xFF},
     .taught = {{{A, 0x80}}, "hNzvC"}, .real = {{{A, 0x80}}, "HNzvC"}},
    {.name = "ADCB_FF_00_carry", .before = {{B, 0xFF}}, .flagsBefore = "hC", .op = {code::ADC, B, IMM, 0x00},
     .taught = {{{B, 0x00}}, "HnZvC"}, .real = {{{B, 0x00}}, "HnZvC"}},
    {.name = "ADCA_08_08_no_carry", .before = {{A, 0x08}}, .flagsBefore = "hc", .op = {code::ADC, A, IMM, 0x08},
     .taught = {{{A, 0x10}}, "Hnzvc"}, .real = {{{A, 0x10}}, "Hnzvc"}},
    {.name = "SBCA_7F_7F_carry", .before = {{A, 0x7F}}, .flagsBefore = "C", .op = {code::SBC, A, IMM, 0x7F},
     .taught = {{{A, 0xFF}}, "NzVC"}, .real = {{{A, 0xFF}}, "NzvC"}},
    {.name = "SBCA_80_7F_carry", .before = {{A, 0x80}}, .flagsBefore = "C", .op = {code::SBC, A, IMM, 0x7F},
     .taught = {{{A, 0x00}}, "nZvc"}, .real = {{{A, 0x00}}, "nZVc"}},
    {.name = "SBCB_10_FF_carry", .before = {{B, 0x10}}, .flagsBefore = "C", .op = {code::SBC, B, IMM, 0xFF},
     .taught = {{{B, 0x10}}, "nzvC"}, .real = {{{B, 0x10}}, "nzvC"}},
    {.name = "SBCA_00_80_no_carry", .before = {{A, 0x00}}, .flagsBefore = "c", .op = {code::SBC, A, IMM, 0x80},
     .taught = {{{A, 0x80}}, "NzVC"}, .real = {{{A, 0x80}}, "NzVC"}},
};
// ADCA_00_7F_carry shows the difference. The taught rule first makes M 0x80, and 0x00 + 0x80 has
// no carry out of bit 3 and no overflow. The real rule sees 0x0F + 1 pass bit 3, so H is set, and
// two positive operands give 0x80, so V is set. In ADCA_80_FF_carry M + C is 0x100, and the taught
// C must still come out set although its low byte is 0. The rows without carry agree under both
// rules.
INSTANTIATE_TEST_SUITE_P(CarryArithmetic, FlagRule, ::testing::ValuesIn(kCarryArithmetic), CaseName);

// --- a memory byte's read-modify-write keeps the instruction's own V: the taught store
// clears it again ---
const RuleCase kMemoryReadModifyWrite[] = {
    {.name = "INC_mem_7F", .flagsBefore = "nZvC", .ramBefore = {{0x10, 0x7F}}, .op = {code::INC, A, DIR, 0x10},
     .taught = {{}, "NzvC", {{0x10, 0x80}}}, .real = {{}, "NzVC", {{0x10, 0x80}}}},
    {.name = "INC_mem_FF", .flagsBefore = "NzVc", .ramBefore = {{0x10, 0xFF}}, .op = {code::INC, A, DIR, 0x10},
     .taught = {{}, "nZvc", {{0x10, 0x00}}}, .real = {{}, "nZvc", {{0x10, 0x00}}}},
    {.name = "DEC_mem_80", .flagsBefore = "NZvc", .ramBefore = {{0x10, 0x80}}, .op = {code::DEC, A, DIR, 0x10},
     .taught = {{}, "nzvc", {{0x10, 0x7F}}}, .real = {{}, "nzVc", {{0x10, 0x7F}}}},
    {.name = "DEC_mem_00", .flagsBefore = "nZV", .ramBefore = {{0x10, 0x00}}, .op = {code::DEC, A, DIR, 0x10},
     .taught = {{}, "Nzv", {{0x10, 0xFF}}}, .real = {{}, "Nzv", {{0x10, 0xFF}}}},
    {.name = "ASL_mem_80", .flagsBefore = "Nzvc", .ramBefore = {{0x10, 0x80}}, .op = {code::ASL, A, DIR, 0x10},
     .taught = {{}, "nZvC", {{0x10, 0x00}}}, .real = {{}, "nZVC", {{0x10, 0x00}}}},
    {.name = "ROL_mem_7F_carry", .flagsBefore = "C", .ramBefore = {{0x10, 0x7F}}, .op = {code::ROL, A, DIR, 0x10},
     .taught = {{}, "Nzvc", {{0x10, 0xFF}}}, .real = {{}, "NzVc", {{0x10, 0xFF}}}},
    {.name = "LSR_mem_01", .flagsBefore = "Nzvc", .ramBefore = {{0x10, 0x01}}, .op = {code::LSL, A, DIR, 0x10},
     .shiftRight = true, .taught = {{}, "nZvC", {{0x10, 0x00}}}, .real = {{}, "nZVC", {{0x10, 0x00}}}},
    {.name = "ROR_mem_00_carry", .flagsBefore = "nZC", .ramBefore = {{0x10, 0x00}}, .op = {code::ROL, A, DIR, 0x10},
     .shiftRight = true, .taught = {{}, "Nzvc", {{0x10, 0x80}}}, .real = {{}, "NzVc", {{0x10, 0x80}}}},
    {.name = "ASR_mem_81", .flagsBefore = "nZVc", .ramBefore = {{0x10, 0x81}}, .op = {code::ASL, A, DIR, 0x10},
     .shiftRight = true, .taught = {{}, "NzvC", {{0x10, 0xC0}}}, .real = {{}, "NzvC", {{0x10, 0xC0}}}},
    {.name = "CLR_mem", .flagsBefore = "NzVC", .ramBefore = {{0x10, 0x80}}, .op = {code::CLR, A, DIR, 0x10},
     .taught = {{}, "nZvc", {{0x10, 0}}}, .real = {{}, "nZvc", {{0x10, 0}}}},
};
// ROL_mem_7F_carry shifts 0x7F to 0xFE and brings the carry in for 0xFF; the bit shifted out is 0,
// so N xor C sets the real V. ASR_mem_81 keeps the top bit and gives 0xC0 with N and C both set,
// so V is clear under either rule. INC leaves C as it was, while CLR clears it.
INSTANTIATE_TEST_SUITE_P(MemoryReadModifyWrite, FlagRule, ::testing::ValuesIn(kMemoryReadModifyWrite), CaseName);

// --- NEG sets V for $80 and C for any result but 0; COM clears V and sets C; both set N
// and Z, in either form ---
const RuleCase kNegateComplement[] = {
    {.name = "NEGA_80", .before = {{A, 0x80}}, .flagsBefore = "nZvc", .op = {code::NEG, A, IMM, 0},
     .taught = {{{A, 0x80}}, "nZvc"}, .real = {{{A, 0x80}}, "NzVC"}},
    {.name = "NEGA_00", .before = {{A, 0x00}}, .flagsBefore = "NzVC", .op = {code::NEG, A, IMM, 0},
     .taught = {{{A, 0x00}}, "NzVC"}, .real = {{{A, 0x00}}, "nZvc"}},
    {.name = "NEGB_01", .before = {{B, 0x01}}, .flagsBefore = "nZVc", .op = {code::NEG, B, IMM, 0},
     .taught = {{{B, 0xFF}}, "nZVc"}, .real = {{{B, 0xFF}}, "NzvC"}},
    {.name = "NEGA_7F", .before = {{A, 0x7F}}, .flagsBefore = "nZVc", .op = {code::NEG, A, IMM, 0},
     .taught = {{{A, 0x81}}, "nZVc"}, .real = {{{A, 0x81}}, "NzvC"}},
    {.name = "COMA_FF", .before = {{A, 0xFF}}, .flagsBefore = "NzVc", .op = {code::COM, A, IMM, 0},
     .taught = {{{A, 0x00}}, "NzVc"}, .real = {{{A, 0x00}}, "nZvC"}},
    {.name = "COMB_7F", .before = {{B, 0x7F}}, .flagsBefore = "nZVc", .op = {code::COM, B, IMM, 0},
     .taught = {{{B, 0x80}}, "nZVc"}, .real = {{{B, 0x80}}, "NzvC"}},
    {.name = "NEG_mem_80", .flagsBefore = "nZVc", .ramBefore = {{0x10, 0x80}}, .op = {code::NEG, A, DIR, 0x10},
     .taught = {{}, "Nzvc", {{0x10, 0x80}}}, .real = {{}, "NzVC", {{0x10, 0x80}}}},
    {.name = "NEG_mem_00", .flagsBefore = "NzVC", .ramBefore = {{0x10, 0x00}}, .op = {code::NEG, A, DIR, 0x10},
     .taught = {{}, "nZvC", {{0x10, 0x00}}}, .real = {{}, "nZvc", {{0x10, 0x00}}}},
    {.name = "COM_mem_7F", .flagsBefore = "nZVc", .ramBefore = {{0x10, 0x7F}}, .op = {code::COM, A, DIR, 0x10},
     .taught = {{}, "Nzvc", {{0x10, 0x80}}}, .real = {{}, "NzvC", {{0x10, 0x80}}}},
};
// In the register rows the taught flags equal flagsBefore, since that form changes none. In the
// memory rows the taught rules set N and Z from the result and clear V but leave C: NEG_mem_00
// keeps C set, where the real NEG clears it for a zero result.
INSTANTIATE_TEST_SUITE_P(NegateComplement, FlagRule, ::testing::ValuesIn(kNegateComplement), CaseName);

// --- MUL's C is bit 7 of the product; IDIV clears C and divides by zero without a box;
// FDIV divides D * 65536 by X ---
constexpr const char* kIdivByZero = "IDIV: IX=0  Skipping instruction.";
// The box's text is compared whole, so both strings must match exactly, including the two spaces
// in the IDIV one. Only taught columns expect a box.
constexpr const char* kFdivMissing = "This instruction is not implemented yet.";
// MUL_0F_11 is 15 * 17 = 255 = 0x00FF: bit 7 is set, so the real C is set. In these rows the
// taught C is set instead for products above 0xFF, such as 0x0100.
const RuleCase kMultiplyDivide[] = {
    {.name = "MUL_10_10", .before = {{A, 0x10}, {B, 0x10}}, .flagsBefore = "c", .op = {code::MUL, kRegNone, kModeNone, 0},
     .taught = {{{D, 0x0100}}, "C"}, .real = {{{D, 0x0100}}, "c"}},
    {.name = "MUL_0F_11", .before = {{A, 0x0F}, {B, 0x11}}, .flagsBefore = "c", .op = {code::MUL, kRegNone, kModeNone, 0},
     .taught = {{{D, 0x00FF}}, "c"}, .real = {{{D, 0x00FF}}, "C"}},
    {.name = "MUL_FF_FF", .before = {{A, 0xFF}, {B, 0xFF}}, .flagsBefore = "c", .op = {code::MUL, kRegNone, kModeNone, 0},
     .taught = {{{D, 0xFE01}}, "C"}, .real = {{{D, 0xFE01}}, "c"}},
    {.name = "MUL_01_80", .before = {{A, 0x01}, {B, 0x80}}, .flagsBefore = "C", .op = {code::MUL, kRegNone, kModeNone, 0},
     .taught = {{{D, 0x0080}}, "c"}, .real = {{{D, 0x0080}}, "C"}},
    {.name = "IDIV_7_by_2", .before = {{D, 7}, {X, 2}}, .flagsBefore = "ZVC", .op = {code::IDIV, kRegNone, kModeNone, 0},
     .taught = {{{X, 3}, {D, 1}}, "zvC"}, .real = {{{X, 3}, {D, 1}}, "zvc"}},
    {.name = "IDIV_FFFF_by_1", .before = {{D, 0xFFFF}, {X, 1}}, .flagsBefore = "ZC", .op = {code::IDIV, kRegNone, kModeNone, 0},
     .taught = {{{X, 0xFFFF}, {D, 0}}, "zvC"}, .real = {{{X, 0xFFFF}, {D, 0}}, "zvc"}},
    {.name = "IDIV_by_zero", .before = {{D, 0x1234}, {X, 0}}, .flagsBefore = "ZVc", .op = {code::IDIV, kRegNone, kModeNone, 0},
     .taught = {{{X, 0}, {D, 0x1234}}, "ZVc", {}, kIdivByZero}, .real = {{{X, 0xFFFF}, {D, 0x1234}}, "zvC"}},
    {.name = "FDIV_1_by_2", .before = {{D, 1}, {X, 2}}, .flagsBefore = "ZVC", .op = {code::FDIV, kRegNone, kModeNone, 0},
     .taught = {{{X, 2}, {D, 1}}, "ZVC", {}, kFdivMissing}, .real = {{{X, 0x8000}, {D, 0}}, "zvc"}},
    {.name = "FDIV_1_by_3", .before = {{D, 1}, {X, 3}}, .op = {code::FDIV, kRegNone, kModeNone, 0},
     .taught = {{{X, 3}, {D, 1}}, "", {}, kFdivMissing}, .real = {{{X, 0x5555}, {D, 1}}, "zvc"}},
    {.name = "FDIV_FFFE_by_FFFF", .before = {{D, 0xFFFE}, {X, 0xFFFF}}, .op = {code::FDIV, kRegNone, kModeNone, 0},
     .taught = {{{X, 0xFFFF}, {D, 0xFFFE}}, "", {}, kFdivMissing},
     .real = {{{X, 0xFFFE}, {D, 0xFFFE}}, "zvc"}},
    {.name = "FDIV_0_by_5", .before = {{D, 0}, {X, 5}}, .flagsBefore = "zVC", .op = {code::FDIV, kRegNone, kModeNone, 0},
     .taught = {{{X, 5}, {D, 0}}, "zVC", {}, kFdivMissing}, .real = {{{X, 0}, {D, 0}}, "Zvc"}},
    {.name = "FDIV_overflow_X_equals_D", .before = {{D, 2}, {X, 2}}, .flagsBefore = "ZvC",
     .op = {code::FDIV, kRegNone, kModeNone, 0}, .taught = {{{X, 2}, {D, 2}}, "ZvC", {}, kFdivMissing},
     .real = {{{X, 0xFFFF}, {D, 2}}, "zVc"}},
    {.name = "FDIV_by_zero", .before = {{D, 0}, {X, 0}}, .flagsBefore = "Zvc", .op = {code::FDIV, kRegNone, kModeNone, 0},
     .taught = {{{X, 0}, {D, 0}}, "Zvc", {}, kFdivMissing}, .real = {{{X, 0xFFFF}, {D, 0}}, "zVC"}},
};
// The quotient goes to X and the remainder to D. FDIV_1_by_3 is 65536 / 3 = 21845 = 0x5555,
// remainder 1. When X is not above D the quotient cannot fit 16 bits (2 * 65536 / 2 = 65536), so X
// becomes 0xFFFF, D stays and V is set; a zero divisor sets C as well. The taught FDIV, and the
// taught IDIV by zero, leave registers and flags alone and show a box.
INSTANTIATE_TEST_SUITE_P(MultiplyDivide, FlagRule, ::testing::ValuesIn(kMultiplyDivide), CaseName);

// --- the CPU's pushes change no flag ---
const RuleCase kPushes[] = {
    {.name = "PSHA_90", .before = {{SP, 0x1EF}, {A, 0x90}}, .flagsBefore = "nZV", .op = {code::PSHA, A, kModeNone, 0},
     .taught = {{{SP, 0x1EE}}, "Nzv", {{0x1EF, 0x90}}}, .real = {{{SP, 0x1EE}}, "nZV", {{0x1EF, 0x90}}}},
    {.name = "PSHB_00", .before = {{SP, 0x1EF}, {B, 0}}, .flagsBefore = "NzV", .ramBefore = {{0x1EF, 0xFF}},
     .op = {code::PSHA, B, kModeNone, 0}, .taught = {{{SP, 0x1EE}}, "nZv", {{0x1EF, 0}}},
     .real = {{{SP, 0x1EE}}, "NzV", {{0x1EF, 0}}}},
    {.name = "PSHX_8000", .before = {{SP, 0x1EF}, {X, 0x8000}}, .flagsBefore = "nZV", .op = {code::PSHA, X, kModeNone, 0},
     .taught = {{{SP, 0x1ED}}, "Nzv", {{0x1EE, 0x80}, {0x1EF, 0}}},
     .real = {{{SP, 0x1ED}}, "nZV", {{0x1EE, 0x80}, {0x1EF, 0}}}},
    {.name = "PSHY_007F", .before = {{SP, 0x1EF}, {Y, 0x007F}}, .flagsBefore = "NZV", .op = {code::PSHA, Y, kModeNone, 0},
     .taught = {{{SP, 0x1ED}}, "nzv", {{0x1EE, 0}, {0x1EF, 0x7F}}},
     .real = {{{SP, 0x1ED}}, "NZV", {{0x1EE, 0}, {0x1EF, 0x7F}}}},
};
// A push writes at SP and then moves SP down. For X and Y the low byte goes to 0x1EF and the high
// byte to 0x1EE, and SP drops by 2. The taught push sets N and Z from the value and clears V.
// PSHY_007F starts with N and Z both set, which no value could produce, so finding them unchanged
// proves that the real push left them alone.
INSTANTIATE_TEST_SUITE_P(Pushes, FlagRule, ::testing::ValuesIn(kPushes), CaseName);

}  // namespace
}  // namespace hc11::test
