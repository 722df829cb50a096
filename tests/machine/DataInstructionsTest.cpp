// SPDX-License-Identifier: GPL-3.0-or-later
// Data instructions executed as a run executes a line: each row gives the machine before,
// the instruction, and the registers, flags and RAM bytes after.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "tests/machine/MachineExpectations.h"

namespace hc11::test {
namespace {

// Runs single instructions on a MachineRig and compares what they leave behind with written-out
// values. Most of the work is table driven: a DataCase row is arranged on the rig, executed once,
// and its registers, flags, RAM and message boxes are checked by one shared test body. Separate
// tests follow for what a row cannot express: the flag table behind the CCR, printed characters,
// expected message boxes and the data pointer. Each row or case builds its own rig, so no state
// passes between them; order matters only within a test, as where ORG must place the pointer
// before FCB writes.
constexpr Register A = kRegA, B = kRegB, D = kRegD, CCR = kRegCCR, X = kRegX, Y = kRegY, SP = kRegSP;
// MEM is kRegNone under a name that reads well in a row: with no register named, INC, TST, NEG and
// the shifts work on the byte their mode and operand address.
constexpr Register MEM = kRegNone;
// Rows that work on a register itself, such as INCA or ASLB, also carry IMM with operand 0; there
// the register field says what is changed and the 0 is not used as data.
constexpr AddressingMode IMM = kModeImmediate, DIR = kModeDirect, EXT = kModeExtended, IDX = kModeIndexedX,
              IDY = kModeIndexedY;

// One row of a table. The rows use designated initialisers, which C++ accepts only in the order
// the fields are declared, so moving a field here means reordering every row that names it. Fields
// a row leaves out take the empty defaults.
struct DataCase {
    const char* name;
    // Registers set before the instruction. D is A and B joined, so a row gives either D or its
    // halves: D 0x1234 stands for A 0x12 and B 0x34.
    std::vector<RegValue> before = {};
    const char* flagsBefore = "";  // upper case set, lower case clear
    // Bytes placed in RAM first. They are also handed to the RAM check afterwards, as the state
    // that ramAfter is compared against.
    std::vector<Cell> ramBefore = {};
    // The instruction itself, in the order execute takes it: code, register, mode, operand.
    Op op{};
    // Registers expected afterwards. Rows often list D beside A and B, so that a write to one half
    // which fails to reach the pair, or spills into the other half, shows up.
    std::vector<RegValue> after = {};
    const char* flagsAfter = "";  // the flags that change and those that must not
    std::vector<Cell> ramAfter = {};
    bool shiftRight = false;  // the palette's direction reads "->"
};

// Failures name the row rather than dumping its bytes.
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

// Carries only the row; the rig is a local of the test body, so that it can be arranged from the
// row before anything runs.
class DataInstruction : public ::testing::TestWithParam<DataCase> {};

// The one body behind all the DataInstruction tables: arrange, execute once, then check registers,
// flags, RAM and the absence of any message box.
TEST_P(DataInstruction, GivesTheTabledResult) {
    const DataCase& c = GetParam();
    MachineRig rig;
    // The direction has to be in place before execute, because the same shift code goes left or
    // right depending on it.
    rig.shiftRight = c.shiftRight;
    Arrange(rig, c.before, c.flagsBefore, c.ramBefore);

    rig.execute(c.op.code, c.op.reg, c.op.mode, c.op.operand);

    ExpectRegisters(rig, c.after);
    ExpectFlags(rig.machine(), c.flagsAfter);
    // The check takes both lists, since the bytes a row started with are part of what it expects
    // to find: a TST of memory must leave its byte as it was.
    ExpectRam(rig, c.ramBefore, c.ramAfter);
    // A tabled row must raise no box, so an instruction refused with a message fails here even if
    // its registers happen to match. The call to front() is reached only on failure, when the list
    // has an entry, because gtest evaluates the streamed text only then.
    EXPECT_TRUE(rig.platform.shown().empty()) << rig.platform.shown().front().text;
}

// The row's name becomes the last part of the test's name, so gtest needs it unique within its
// table and made of letters, digits and underscores only.
std::string CaseName(const ::testing::TestParamInfo<DataCase>& info) { return info.param.name; }

// --- loads and stores: N from bit 7 for 8-bit loads, left alone by 16-bit loads; every
// store sets N for a value above 127, whatever its width ---
const DataCase kLoadsAndStores[] = {
    {.name = "LDAA_imm_80", .before = {{A, 0}}, .flagsBefore = "nZV", .op = {code::LDA, A, IMM, 0x80},
     .after = {{A, 0x80}}, .flagsAfter = "Nzv"},
    {.name = "LDAB_dir_zero", .before = {{B, 5}}, .flagsBefore = "Nz", .ramBefore = {{0x10, 0}},
     .op = {code::LDA, B, DIR, 0x10}, .after = {{B, 0}}, .flagsAfter = "nZv"},
    {.name = "LDAA_ext_last_byte", .ramBefore = {{0x1FF, 0x7F}}, .op = {code::LDA, A, EXT, 0x1FF},
     .after = {{A, 0x7F}}, .flagsAfter = "nzv"},
    {.name = "LDAA_indexed_Y", .before = {{Y, 0x100}}, .ramBefore = {{0x105, 0x42}}, .op = {code::LDA, A, IDY, 5},
     .after = {{A, 0x42}}},
    {.name = "LDD_bit15_keeps_N_clear", .flagsBefore = "nZV", .op = {code::LD, D, IMM, 0x8081},
     .after = {{D, 0x8081}, {A, 0x80}, {B, 0x81}}, .flagsAfter = "nzv"},
    {.name = "LDX_zero_keeps_N_set", .before = {{X, 0x1234}}, .flagsBefore = "NzV", .op = {code::LD, X, IMM, 0},
     .after = {{X, 0}}, .flagsAfter = "NZv"},
    {.name = "LDS_ext_word", .ramBefore = {{0x1FE, 0x12}, {0x1FF, 0x34}}, .op = {code::LD, SP, EXT, 0x1FE},
     .after = {{SP, 0x1234}}},
    {.name = "LDY_indexed_X", .before = {{X, 0x20}}, .ramBefore = {{0x30, 0xAB}, {0x31, 0xCD}},
     .op = {code::LD, Y, IDX, 0x10}, .after = {{Y, 0xABCD}}},
    {.name = "STAA_ext", .before = {{A, 0x90}}, .flagsBefore = "nZVC", .op = {code::STA, A, EXT, 0x100},
     .after = {{A, 0x90}}, .flagsAfter = "NzvC", .ramAfter = {{0x100, 0x90}}},
    {.name = "STAB_indexed_X_zero", .before = {{X, 0x100}, {B, 0}}, .flagsBefore = "Nz", .ramBefore = {{0x105, 0xFF}},
     .op = {code::STA, B, IDX, 5}, .flagsAfter = "nZv", .ramAfter = {{0x105, 0}}},
    {.name = "STAA_7F_N_clear", .before = {{A, 0x7F}}, .flagsBefore = "NZ", .op = {code::STA, A, DIR, 0x10},
     .flagsAfter = "nzv", .ramAfter = {{0x10, 0x7F}}},
    {.name = "STX_dir_1234_sets_N", .before = {{X, 0x1234}}, .flagsBefore = "nZV", .op = {code::ST, X, DIR, 0x20},
     .flagsAfter = "Nzv", .ramAfter = {{0x20, 0x12}, {0x21, 0x34}}},
    {.name = "STY_0100_sets_N", .before = {{Y, 0x0100}}, .flagsBefore = "n", .op = {code::ST, Y, EXT, 0x1FE},
     .flagsAfter = "Nzv", .ramAfter = {{0x1FE, 0x01}, {0x1FF, 0x00}}},
    {.name = "STS_007F_N_clear", .before = {{SP, 0x007F}}, .flagsBefore = "N", .op = {code::ST, SP, DIR, 0x40},
     .flagsAfter = "nzv", .ramAfter = {{0x40, 0}, {0x41, 0x7F}}},
    {.name = "STD_zero", .before = {{D, 0}}, .flagsBefore = "Nz", .ramBefore = {{0x30, 1}, {0x31, 1}},
     .op = {code::ST, D, DIR, 0x30}, .flagsAfter = "nZv", .ramAfter = {{0x30, 0}, {0x31, 0}}},
};
// Words are held high byte first: STX of 0x1234 at 0x20 leaves 0x12 there and 0x34 at 0x21. The
// same row expects N set although bit 15 is clear, because 0x1234 is above 127, while STS of
// 0x007F, exactly 127, clears it. The 16-bit loads are tried from both sides: LDD of 0x8081 starts
// with N clear and LDX of 0 with N set, and neither changes it.
INSTANTIATE_TEST_SUITE_P(LoadsAndStores, DataInstruction, ::testing::ValuesIn(kLoadsAndStores), CaseName);

// --- transfers and exchanges ---
const DataCase kTransfers[] = {
    {.name = "TBA_80_leaves_V", .before = {{A, 0}, {B, 0x80}}, .flagsBefore = "nZV", .op = {code::TBA, kRegNone, kModeNone, 0},
     .after = {{A, 0x80}, {B, 0x80}, {D, 0x8080}}, .flagsAfter = "NzV"},
    {.name = "TAB_zero_leaves_V", .before = {{A, 0}, {B, 0x33}}, .flagsBefore = "NzV", .op = {code::TAB, kRegNone, kModeNone, 0},
     .after = {{B, 0}, {D, 0}}, .flagsAfter = "nZV"},
    {.name = "TPA", .before = {{A, 0}}, .flagsBefore = "HNzvC", .op = {code::TPA, kRegNone, kModeNone, 0},
     .after = {{A, 0x29}}, .flagsAfter = "HNzvC"},
    {.name = "TAP", .before = {{A, 0x05}}, .flagsBefore = "HNzvc", .op = {code::TAP, kRegNone, kModeNone, 0},
     .after = {{CCR, 0x05}}, .flagsAfter = "hnZvC"},
    {.name = "TSX", .before = {{SP, 0x1EF}}, .flagsBefore = "NZ", .op = {code::TSX, kRegNone, kModeNone, 0},
     .after = {{X, 0x1F0}, {SP, 0x1EF}}, .flagsAfter = "NZ"},
    {.name = "TSX_wraps", .before = {{SP, 0xFFFF}}, .op = {code::TSX, kRegNone, kModeNone, 0}, .after = {{X, 0}}},
    {.name = "TSY", .before = {{SP, 0x0100}}, .op = {code::TSY, kRegNone, kModeNone, 0}, .after = {{Y, 0x0101}}},
    {.name = "TXS_X_0", .before = {{X, 0}}, .flagsBefore = "z", .op = {code::TXS, kRegNone, kModeNone, 0},
     .after = {{SP, 0xFFFF}}, .flagsAfter = "z"},
    {.name = "TXS", .before = {{X, 0x1F0}}, .op = {code::TXS, kRegNone, kModeNone, 0}, .after = {{SP, 0x1EF}}},
    {.name = "TYS_Y_0", .before = {{Y, 0}}, .op = {code::TYS, kRegNone, kModeNone, 0}, .after = {{SP, 0xFFFF}}},
    {.name = "XGDX", .before = {{D, 0x1234}, {X, 0xABCD}}, .flagsBefore = "nZ", .op = {code::XGDX, kRegNone, kModeNone, 0},
     .after = {{D, 0xABCD}, {A, 0xAB}, {B, 0xCD}, {X, 0x1234}}, .flagsAfter = "nZ"},
    {.name = "XGDY", .before = {{D, 0x0001}, {Y, 0x8000}}, .op = {code::XGDY, kRegNone, kModeNone, 0},
     .after = {{D, 0x8000}, {A, 0x80}, {B, 0}, {Y, 0x0001}}},
};
// TPA's 0x29 is H (0x20) plus N (0x08) plus C (0x01), and TAP's 0x05 is Z (0x04) plus C (0x01).
// TSX gives SP plus one and TXS gives X minus one, both in 16 bits, so 0xFFFF becomes 0 and 0
// becomes 0xFFFF. The 8-bit transfers set N and Z from the value moved but leave V as it was,
// unlike the loads, which clear it.
INSTANTIATE_TEST_SUITE_P(Transfers, DataInstruction, ::testing::ValuesIn(kTransfers), CaseName);

// --- additions: the carry of ADC is added to M before the nibble and overflow tests ---
const DataCase kAdditions[] = {
    {.name = "ADDA_80_plus_80", .before = {{A, 0x80}}, .flagsBefore = "Nzvch", .op = {code::ADD, A, IMM, 0x80},
     .after = {{A, 0}}, .flagsAfter = "nZVCh"},
    {.name = "ADDA_half_carry", .before = {{A, 0x08}}, .flagsBefore = "hC", .op = {code::ADD, A, IMM, 0x08},
     .after = {{A, 0x10}}, .flagsAfter = "Hnzvc"},
    {.name = "ADDB_7F_plus_1", .before = {{B, 0x7F}}, .op = {code::ADD, B, IMM, 0x01},
     .after = {{B, 0x80}}, .flagsAfter = "HNzVc"},
    {.name = "ADDA_FF_plus_1", .before = {{A, 0xFF}}, .ramBefore = {{0x10, 1}}, .op = {code::ADD, A, DIR, 0x10},
     .after = {{A, 0}}, .flagsAfter = "HnZvC"},
    {.name = "ADCA_carry_counts_in_nibble", .before = {{A, 0x01}}, .flagsBefore = "HC", .op = {code::ADC, A, IMM, 0x0F},
     .after = {{A, 0x11}}, .flagsAfter = "hnzvc"},
    {.name = "ADCA_without_carry", .before = {{A, 0x01}}, .flagsBefore = "c", .op = {code::ADC, A, IMM, 0x0F},
     .after = {{A, 0x10}}, .flagsAfter = "Hnzvc"},
    {.name = "ADCA_FF_with_carry", .before = {{A, 0x7F}}, .flagsBefore = "HC", .op = {code::ADC, A, IMM, 0xFF},
     .after = {{A, 0x7F}}, .flagsAfter = "hnzvC"},
    {.name = "ADCB_80_FF_with_carry", .before = {{B, 0x80}}, .flagsBefore = "VC", .op = {code::ADC, B, IMM, 0xFF},
     .after = {{B, 0x80}}, .flagsAfter = "NzvC"},
    {.name = "ADCA_overflow_through_carry", .before = {{A, 0x40}}, .flagsBefore = "HC", .op = {code::ADC, A, IMM, 0x3F},
     .after = {{A, 0x80}}, .flagsAfter = "hNzVc"},
    // The sum's last value that fits in 8 bits and the first that does not, the nibble test
    // at exactly 15, and the last positive result of two positive operands.
    {.name = "ADDB_F0_plus_0F_fits", .before = {{B, 0xF0}}, .flagsBefore = "HZVC", .op = {code::ADD, B, IMM, 0x0F},
     .after = {{B, 0xFF}}, .flagsAfter = "hNzvc"},
    {.name = "ADCA_F0_0E_carry_fits", .before = {{A, 0xF0}}, .flagsBefore = "HC", .op = {code::ADC, A, IMM, 0x0E},
     .after = {{A, 0xFF}}, .flagsAfter = "hNzvc"},
    {.name = "ADCA_F1_0E_carry_overflows_8_bits", .before = {{A, 0xF1}}, .flagsBefore = "hNzVC",
     .op = {code::ADC, A, IMM, 0x0E}, .after = {{A, 0}}, .flagsAfter = "HnZvC"},
    {.name = "ADDA_40_plus_3F_no_overflow", .before = {{A, 0x40}}, .flagsBefore = "VC", .op = {code::ADD, A, IMM, 0x3F},
     .after = {{A, 0x7F}}, .flagsAfter = "hnzvc"},
    {.name = "ABA", .before = {{A, 0x19}, {B, 0x28}}, .flagsBefore = "hNZVC", .op = {code::ABA, kRegNone, kModeNone, 0},
     .after = {{A, 0x41}, {B, 0x28}}, .flagsAfter = "Hnzvc"},
};
// Adding the carry to M first decides several rows. With A 0x01, M 0x0F and carry set, M becomes
// 0x10, the low nibbles add to 1 and H is clear, though the result is 0x11; without the carry they
// add to 16 and H is set. In the same way 0x40 plus 0x3F plus carry is taken as 0x40 plus 0x40,
// giving 0x80 with V set and H clear.
INSTANTIATE_TEST_SUITE_P(Additions, DataInstruction, ::testing::ValuesIn(kAdditions), CaseName);

// --- subtractions, compares and tests ---
const DataCase kSubtractions[] = {
    {.name = "SUBA_0_minus_1", .before = {{A, 0}}, .op = {code::SUB, A, IMM, 1}, .after = {{A, 0xFF}},
     .flagsAfter = "NzvC"},
    {.name = "SUBA_80_minus_1", .before = {{A, 0x80}}, .flagsBefore = "NC", .op = {code::SUB, A, IMM, 1},
     .after = {{A, 0x7F}}, .flagsAfter = "nzVc"},
    {.name = "SUBB_equal", .before = {{B, 0x42}}, .ramBefore = {{0x10, 0x42}}, .op = {code::SUB, B, DIR, 0x10},
     .after = {{B, 0}}, .flagsAfter = "nZvc"},
    {.name = "SBCA_FF_with_carry_forces_carry", .before = {{A, 0x10}}, .flagsBefore = "C",
     .op = {code::SBC, A, IMM, 0xFF}, .after = {{A, 0x10}}, .flagsAfter = "nzvC"},
    {.name = "SBCA_borrow_in", .before = {{A, 0x10}}, .flagsBefore = "C", .op = {code::SBC, A, IMM, 0x05},
     .after = {{A, 0x0A}}, .flagsAfter = "nzvc"},
    {.name = "SBCB_no_carry", .before = {{B, 0x05}}, .flagsBefore = "c", .op = {code::SBC, B, IMM, 0x05},
     .after = {{B, 0}}, .flagsAfter = "nZvc"},
    {.name = "SBA", .before = {{A, 5}, {B, 5}}, .op = {code::SBA, kRegNone, kModeNone, 0}, .after = {{A, 0}, {B, 5}},
     .flagsAfter = "nZvc"},
    {.name = "SBA_borrow", .before = {{A, 1}, {B, 2}}, .op = {code::SBA, kRegNone, kModeNone, 0}, .after = {{A, 0xFF}, {B, 2}},
     .flagsAfter = "NzvC"},
    {.name = "CBA_stores_nothing", .before = {{A, 1}, {B, 2}}, .op = {code::CBA, kRegNone, kModeNone, 0},
     .after = {{A, 1}, {B, 2}}, .flagsAfter = "NzvC"},
    {.name = "CMPA_01_with_FF", .before = {{A, 1}}, .flagsBefore = "NZV", .op = {code::CMP, A, IMM, 0xFF},
     .after = {{A, 1}}, .flagsAfter = "nzvC"},
    {.name = "CMPB_overflow", .before = {{B, 0x80}}, .ramBefore = {{0x10, 1}}, .op = {code::CMP, B, DIR, 0x10},
     .after = {{B, 0x80}}, .flagsAfter = "nzVc"},
    {.name = "CPX_8000_minus_1", .before = {{X, 0x8000}}, .flagsBefore = "NC", .op = {code::CP, X, IMM, 1},
     .after = {{X, 0x8000}}, .flagsAfter = "nzVc"},
    {.name = "CPD_equal", .before = {{D, 0x1234}}, .op = {code::CP, D, IMM, 0x1234}, .after = {{D, 0x1234}},
     .flagsAfter = "nZvc"},
    {.name = "CPY_lower_sets_N_from_bit15", .before = {{Y, 1}}, .ramBefore = {{0x20, 0}, {0x21, 2}},
     .op = {code::CP, Y, DIR, 0x20}, .after = {{Y, 1}}, .flagsAfter = "NzvC"},
    {.name = "TSTA_80", .before = {{A, 0x80}}, .flagsBefore = "ZVC", .op = {code::TST, A, IMM, 0},
     .after = {{A, 0x80}}, .flagsAfter = "Nzvc"},
    {.name = "TSTB_zero", .before = {{B, 0}}, .flagsBefore = "N", .op = {code::TST, B, IMM, 0},
     .flagsAfter = "nZvc"},
    {.name = "TST_memory", .before = {{A, 0x55}}, .flagsBefore = "NVC", .ramBefore = {{0x10, 0}},
     .op = {code::TST, MEM, DIR, 0x10}, .after = {{A, 0x55}}, .flagsAfter = "nZvc", .ramAfter = {{0x10, 0}}},
};
// SBC also joins the carry to M before subtracting, without cutting it to 8 bits: with A 0x10, M
// 0xFF and carry set, 0x100 is taken away, so A is 0x10 again and C is set. Cut to 8 bits, M would
// be 0 and C would come out clear. Compares set flags as a subtraction does but keep the register:
// CMPA of 0x01 with 0xFF gives 0x02, so N is clear and C set.
INSTANTIATE_TEST_SUITE_P(Subtractions, DataInstruction, ::testing::ValuesIn(kSubtractions), CaseName);

// --- increments and decrements: the memory forms' store clears V again ---
const DataCase kIncrementsDecrements[] = {
    {.name = "INCA_7F", .before = {{A, 0x7F}}, .op = {code::INC, A, IMM, 0}, .after = {{A, 0x80}},
     .flagsAfter = "NzV"},
    {.name = "INC_memory_7F", .before = {{A, 0x11}}, .ramBefore = {{0x10, 0x7F}}, .op = {code::INC, MEM, DIR, 0x10},
     .after = {{A, 0x11}}, .flagsAfter = "Nzv", .ramAfter = {{0x10, 0x80}}},
    {.name = "INCB_FF", .before = {{B, 0xFF}}, .flagsBefore = "NV", .op = {code::INC, B, IMM, 0},
     .after = {{B, 0}}, .flagsAfter = "nZv"},
    {.name = "DECA_80", .before = {{A, 0x80}}, .flagsBefore = "N", .op = {code::DEC, A, IMM, 0},
     .after = {{A, 0x7F}}, .flagsAfter = "nzV"},
    {.name = "DECA_81_no_overflow", .before = {{A, 0x81}}, .flagsBefore = "nV", .op = {code::DEC, A, IMM, 0},
     .after = {{A, 0x80}}, .flagsAfter = "Nzv"},
    {.name = "DECB_0", .before = {{B, 0}}, .flagsBefore = "ZC", .op = {code::DEC, B, IMM, 0},
     .after = {{B, 0xFF}}, .flagsAfter = "NzvC"},
    {.name = "DEC_memory_80", .ramBefore = {{0x100, 0x80}}, .op = {code::DEC, MEM, EXT, 0x100},
     .flagsAfter = "nzv", .ramAfter = {{0x100, 0x7F}}},
    {.name = "DEC_memory_indexed_to_0", .before = {{X, 0x100}}, .ramBefore = {{0x110, 1}},
     .op = {code::DEC, MEM, IDX, 0x10}, .flagsAfter = "nZv", .ramAfter = {{0x110, 0}}},
    {.name = "DEX_0_leaves_N_set", .before = {{X, 0}}, .flagsBefore = "NZ", .op = {code::DE, X, IMM, 0},
     .after = {{X, 0xFFFF}}, .flagsAfter = "Nz"},
    {.name = "DEX_0_leaves_N_clear", .before = {{X, 0}}, .flagsBefore = "nZ", .op = {code::DE, X, IMM, 0},
     .after = {{X, 0xFFFF}}, .flagsAfter = "nz"},
    {.name = "INX_FFFF", .before = {{X, 0xFFFF}}, .flagsBefore = "Nz", .op = {code::IN, X, IMM, 0},
     .after = {{X, 0}}, .flagsAfter = "NZ"},
    {.name = "INY", .before = {{Y, 0x00FF}}, .flagsBefore = "Z", .op = {code::IN, Y, IMM, 0},
     .after = {{Y, 0x0100}}, .flagsAfter = "z"},
    {.name = "DEY_1", .before = {{Y, 1}}, .op = {code::DE, Y, IMM, 0}, .after = {{Y, 0}}, .flagsAfter = "Z"},
    {.name = "INS_leaves_Z", .before = {{SP, 0xFFFF}}, .flagsBefore = "z", .op = {code::IN, SP, IMM, 0},
     .after = {{SP, 0}}, .flagsAfter = "z"},
    {.name = "DES_leaves_Z", .before = {{SP, 1}}, .flagsBefore = "z", .op = {code::DE, SP, IMM, 0},
     .after = {{SP, 0}}, .flagsAfter = "z"},
    {.name = "DES_0", .before = {{SP, 0}}, .flagsBefore = "Z", .op = {code::DE, SP, IMM, 0},
     .after = {{SP, 0xFFFF}}, .flagsAfter = "Z"},
};
// INCA of 0x7F ends with V set, while the same step on memory ends with V clear, because storing
// 0x80 sets N and Z afresh and clears V. DEX and INX set Z but not N, so the DEX rows start once
// with N set and once with it clear. On SP even Z is left alone: INS from 0xFFFF reaches 0 with Z
// still clear.
INSTANTIATE_TEST_SUITE_P(IncrementsDecrements, DataInstruction, ::testing::ValuesIn(kIncrementsDecrements), CaseName);

// --- clear, negate, complement: the register forms of NEG and COM set no flags ---
const DataCase kClearNegateComplement[] = {
    {.name = "CLRA", .before = {{A, 0x55}}, .flagsBefore = "NzVC", .op = {code::CLR, A, IMM, 0},
     .after = {{A, 0}}, .flagsAfter = "nZvc"},
    {.name = "CLRB", .before = {{A, 0x12}, {B, 0x80}}, .flagsBefore = "NzVC", .op = {code::CLR, B, IMM, 0},
     .after = {{B, 0}, {A, 0x12}, {D, 0x1200}}, .flagsAfter = "nZvc"},
    {.name = "CLR_memory", .flagsBefore = "NzVC", .ramBefore = {{0x100, 0xAA}}, .op = {code::CLR, MEM, EXT, 0x100},
     .flagsAfter = "nZvc", .ramAfter = {{0x100, 0}}},
    {.name = "COMA_no_flags", .before = {{A, 0x0F}}, .flagsBefore = "nZvc", .op = {code::COM, A, IMM, 0},
     .after = {{A, 0xF0}}, .flagsAfter = "nZvc"},
    {.name = "COMB_no_flags", .before = {{B, 0xFF}}, .flagsBefore = "NzVC", .op = {code::COM, B, IMM, 0},
     .after = {{B, 0}}, .flagsAfter = "NzVC"},
    {.name = "COM_memory_store_flags", .flagsBefore = "nZVC", .ramBefore = {{0x10, 0x0F}},
     .op = {code::COM, MEM, DIR, 0x10}, .flagsAfter = "NzvC", .ramAfter = {{0x10, 0xF0}}},
    {.name = "NEGA_01_no_flags", .before = {{A, 1}}, .flagsBefore = "nzvc", .op = {code::NEG, A, IMM, 0},
     .after = {{A, 0xFF}}, .flagsAfter = "nzvc"},
    {.name = "NEGB_80", .before = {{B, 0x80}}, .flagsBefore = "nZvc", .op = {code::NEG, B, IMM, 0},
     .after = {{B, 0x80}}, .flagsAfter = "nZvc"},
    {.name = "NEGA_0", .before = {{A, 0}}, .flagsBefore = "NzVC", .op = {code::NEG, A, IMM, 0},
     .after = {{A, 0}}, .flagsAfter = "NzVC"},
    {.name = "NEG_memory_01", .flagsBefore = "nZVc", .ramBefore = {{0x10, 1}}, .op = {code::NEG, MEM, DIR, 0x10},
     .flagsAfter = "Nzvc", .ramAfter = {{0x10, 0xFF}}},
    {.name = "NEG_memory_00_indexed", .before = {{Y, 0x20}}, .flagsBefore = "Nz", .ramBefore = {{0x25, 0}},
     .op = {code::NEG, MEM, IDY, 5}, .flagsAfter = "nZv", .ramAfter = {{0x25, 0}}},
};
// Rows for the register forms start with flags that disagree with the result, so a stray update is
// seen: COMB turns 0xFF into 0 yet expects N set and Z clear, as before. The memory forms get N, Z
// and V from the store, and C ends as it began. NEGB of 0x80 gives 0x80 again, since 256 minus 128
// is 128. CLRB checks D as 0x1200 to show that A survives.
INSTANTIATE_TEST_SUITE_P(ClearNegateComplement, DataInstruction, ::testing::ValuesIn(kClearNegateComplement),
                         CaseName);

// --- logic ---
const DataCase kLogic[] = {
    {.name = "ANDA", .before = {{A, 0xF0}}, .flagsBefore = "NZVC", .op = {code::AND, A, IMM, 0x3C},
     .after = {{A, 0x30}}, .flagsAfter = "nzvC"},
    {.name = "ANDB_zero", .before = {{B, 0x0F}}, .op = {code::AND, B, IMM, 0xF0}, .after = {{B, 0}},
     .flagsAfter = "nZv"},
    {.name = "ORAA", .before = {{A, 0x80}}, .flagsBefore = "V", .op = {code::ORA, A, IMM, 0x01},
     .after = {{A, 0x81}}, .flagsAfter = "Nzv"},
    {.name = "ORAB_dir_zero", .before = {{B, 0}}, .ramBefore = {{0x10, 0}}, .op = {code::ORA, B, DIR, 0x10},
     .after = {{B, 0}}, .flagsAfter = "nZv"},
    {.name = "EORA_same", .before = {{A, 0xFF}}, .flagsBefore = "c", .op = {code::EOR, A, IMM, 0xFF},
     .after = {{A, 0}}, .flagsAfter = "nZvc"},
    {.name = "EORB", .before = {{B, 0x0F}}, .op = {code::EOR, B, IMM, 0xF0}, .after = {{B, 0xFF}},
     .flagsAfter = "Nzv"},
    {.name = "BITA_zero_keeps_A", .before = {{A, 0x0F}}, .flagsBefore = "NzV", .op = {code::BIT, A, IMM, 0xF0},
     .after = {{A, 0x0F}}, .flagsAfter = "nZv"},
    {.name = "BITB_negative_keeps_B", .before = {{B, 0x80}}, .ramBefore = {{0x1FF, 0xC0}},
     .op = {code::BIT, B, EXT, 0x1FF}, .after = {{B, 0x80}}, .flagsAfter = "Nzv"},
};
// All of these set N and Z from the result and clear V; where a row lists C, it ends as it
// started. BIT does the same sum as AND but keeps the register: 0x0F with 0xF0 gives 0, so Z is
// set while A still reads 0x0F.
INSTANTIATE_TEST_SUITE_P(Logic, DataInstruction, ::testing::ValuesIn(kLogic), CaseName);

// --- shifts and rotates: codes 6, 7 and 8 shift right while the palette reads "->";
// V is N xor C, cleared again by the store of a memory form ---
const DataCase kShifts[] = {
    {.name = "ASLA_81", .before = {{A, 0x81}}, .op = {code::ASL, A, IMM, 0}, .after = {{A, 0x02}},
     .flagsAfter = "nzVC"},
    {.name = "ASLB_40", .before = {{B, 0x40}}, .flagsBefore = "C", .op = {code::ASL, B, IMM, 0},
     .after = {{B, 0x80}}, .flagsAfter = "NzVc"},
    {.name = "LSLA_80", .before = {{A, 0x80}}, .op = {code::LSL, A, IMM, 0}, .after = {{A, 0}},
     .flagsAfter = "nZVC"},
    {.name = "ROLA_carry_in", .before = {{A, 0x80}}, .flagsBefore = "C", .op = {code::ROL, A, IMM, 0},
     .after = {{A, 0x01}}, .flagsAfter = "nzVC"},
    {.name = "ROLB_no_carry", .before = {{B, 0x01}}, .flagsBefore = "cV", .op = {code::ROL, B, IMM, 0},
     .after = {{B, 0x02}}, .flagsAfter = "nzvc"},
    {.name = "ASL_memory_store_clears_V", .ramBefore = {{0x10, 0x40}}, .op = {code::ASL, MEM, DIR, 0x10},
     .flagsAfter = "Nzvc", .ramAfter = {{0x10, 0x80}}},
    {.name = "LSRA_81", .before = {{A, 0x81}}, .op = {code::LSL, A, IMM, 0}, .after = {{A, 0x40}},
     .flagsAfter = "nzVC", .shiftRight = true},
    {.name = "ASRA_81_keeps_bit7", .before = {{A, 0x81}}, .op = {code::ASL, A, IMM, 0}, .after = {{A, 0xC0}},
     .flagsAfter = "NzvC", .shiftRight = true},
    {.name = "ASRB_02", .before = {{B, 0x02}}, .flagsBefore = "C", .op = {code::ASL, B, IMM, 0},
     .after = {{B, 0x01}}, .flagsAfter = "nzvc", .shiftRight = true},
    {.name = "RORA_carry_in", .before = {{A, 0x02}}, .flagsBefore = "C", .op = {code::ROL, A, IMM, 0},
     .after = {{A, 0x81}}, .flagsAfter = "NzVc", .shiftRight = true},
    {.name = "RORB_no_carry", .before = {{B, 0x01}}, .flagsBefore = "c", .op = {code::ROL, B, IMM, 0},
     .after = {{B, 0}}, .flagsAfter = "nZVC", .shiftRight = true},
    {.name = "LSR_memory_store_clears_V", .ramBefore = {{0x10, 0x01}}, .op = {code::LSL, MEM, DIR, 0x10},
     .flagsAfter = "nZvC", .ramAfter = {{0x10, 0}}, .shiftRight = true},
    {.name = "ROR_memory_carry_in", .before = {{X, 0x100}}, .flagsBefore = "C", .ramBefore = {{0x101, 0}},
     .op = {code::ROL, MEM, IDX, 1}, .flagsAfter = "Nzvc", .ramAfter = {{0x101, 0x80}}, .shiftRight = true},
};
// Right shifts have no codes of their own, so LSRA is written with code::LSL, ASRA with code::ASL
// and RORA with code::ROL, each with shiftRight set. RORA of 0x02 with carry set gives 0x81: the
// old carry enters bit 7 and bit 0, a 0, becomes C, so N is 1, C is 0 and V is 1. ROR of a memory
// 0 with carry gives 0x80 with the same N and C, but V ends clear.
INSTANTIATE_TEST_SUITE_P(Shifts, DataInstruction, ::testing::ValuesIn(kShifts), CaseName);

// --- decimal adjust ---
const DataCase kDecimalAdjust[] = {
    {.name = "after_19_plus_28", .before = {{A, 0x41}}, .flagsBefore = "HcV", .op = {code::DAA, kRegNone, kModeNone, 0},
     .after = {{A, 0x47}}, .flagsAfter = "Hnzvc"},
    // A digit of 9 is still a decimal digit and is left alone; A is the first that is not.
    {.name = "low_digit_9", .before = {{A, 0x09}}, .flagsBefore = "hcV", .op = {code::DAA, kRegNone, kModeNone, 0},
     .after = {{A, 0x09}}, .flagsAfter = "nzvc"},
    {.name = "both_digits_9", .before = {{A, 0x99}}, .flagsBefore = "hcZ", .op = {code::DAA, kRegNone, kModeNone, 0},
     .after = {{A, 0x99}}, .flagsAfter = "Nzvc"},
    {.name = "low_digit_above_9", .before = {{A, 0x0A}}, .flagsBefore = "hc", .op = {code::DAA, kRegNone, kModeNone, 0},
     .after = {{A, 0x10}}, .flagsAfter = "nzc"},
    {.name = "high_digit_above_9", .before = {{A, 0xA5}}, .flagsBefore = "hc", .op = {code::DAA, kRegNone, kModeNone, 0},
     .after = {{A, 0x05}}, .flagsAfter = "nzC"},
    {.name = "both_digits_carry", .before = {{A, 0x9A}}, .flagsBefore = "hc", .op = {code::DAA, kRegNone, kModeNone, 0},
     .after = {{A, 0}}, .flagsAfter = "nZC"},
    {.name = "after_99_plus_99", .before = {{A, 0x32}}, .flagsBefore = "HC", .op = {code::DAA, kRegNone, kModeNone, 0},
     .after = {{A, 0x98}}, .flagsAfter = "NzvC"},
};
// The adjustment adds 0x06 when the low digit is above 9 or H is set, and 0x60 when the high digit
// is above 9 or C is set. After 19 plus 28, A holds 0x41 with H set and becomes 0x47. From 0x9A
// both are added: 0x9A plus 0x66 is 0x100, leaving 0 with C set. From 0x32 with H and C set the
// result is 0x98 and C stays set, for 198.
INSTANTIATE_TEST_SUITE_P(DecimalAdjust, DataInstruction, ::testing::ValuesIn(kDecimalAdjust), CaseName);

// --- multiply and divide: MUL's carry says the product left A; IDIV leaves C ---
const DataCase kMultiplyDivide[] = {
    {.name = "MUL_10_10", .before = {{A, 0x10}, {B, 0x10}}, .op = {code::MUL, kRegNone, kModeNone, 0},
     .after = {{D, 0x0100}, {A, 0x01}, {B, 0x00}}, .flagsAfter = "C"},
    {.name = "MUL_0F_11_carry_clear", .before = {{A, 0x0F}, {B, 0x11}}, .flagsBefore = "C",
     .op = {code::MUL, kRegNone, kModeNone, 0}, .after = {{D, 0x00FF}, {A, 0}, {B, 0xFF}}, .flagsAfter = "c"},
    {.name = "MUL_FF_FF", .before = {{A, 0xFF}, {B, 0xFF}}, .op = {code::MUL, kRegNone, kModeNone, 0},
     .after = {{D, 0xFE01}, {A, 0xFE}, {B, 0x01}}, .flagsAfter = "C"},
    {.name = "IDIV_7_by_2", .before = {{D, 7}, {X, 2}}, .flagsBefore = "ZVC", .op = {code::IDIV, kRegNone, kModeNone, 0},
     .after = {{X, 3}, {D, 1}, {A, 0}, {B, 1}}, .flagsAfter = "zvC"},
    {.name = "IDIV_quotient_0", .before = {{D, 1}, {X, 2}}, .flagsBefore = "zVc", .op = {code::IDIV, kRegNone, kModeNone, 0},
     .after = {{X, 0}, {D, 1}}, .flagsAfter = "Zvc"},
    {.name = "IDIV_FFFF_by_10", .before = {{D, 0xFFFF}, {X, 0x10}}, .op = {code::IDIV, kRegNone, kModeNone, 0},
     .after = {{X, 0x0FFF}, {D, 0x000F}}, .flagsAfter = "z"},
};
// MUL's carry is tried on both sides of the limit: 0x0F times 0x11 is 0xFF, which fits in B, so C
// is clear; 0x10 times 0x10 is 0x0100, so C is set. IDIV puts the quotient in X and the remainder
// in D: 0xFFFF by 0x10 gives 0x0FFF and 0x000F. Z follows the quotient alone, so 1 by 2 sets it
// although the remainder is 1, and V is cleared.
INSTANTIATE_TEST_SUITE_P(MultiplyDivide, DataInstruction, ::testing::ValuesIn(kMultiplyDivide), CaseName);

// --- flag instructions ---
const DataCase kFlagInstructions[] = {
    {.name = "SEC", .flagsBefore = "nzvc", .op = {code::SEC, kRegNone, kModeNone, 0}, .flagsAfter = "nzvC"},
    {.name = "CLC", .flagsBefore = "NZVC", .op = {code::CLC, kRegNone, kModeNone, 0}, .flagsAfter = "NZVc"},
    {.name = "SEV", .flagsBefore = "nzvc", .op = {code::SEV, kRegNone, kModeNone, 0}, .flagsAfter = "nzVc"},
    {.name = "CLV", .flagsBefore = "NZVC", .op = {code::CLV, kRegNone, kModeNone, 0}, .flagsAfter = "NZvC"},
    {.name = "NOP", .before = {{A, 0x12}, {X, 0x3456}}, .flagsBefore = "HNzVc", .op = {code::NOP, kRegNone, kModeNone, 0},
     .after = {{A, 0x12}, {X, 0x3456}}, .flagsAfter = "HNzVc"},
};
// The setting rows start with all four flags clear and the clearing rows with all four set, so an
// instruction that touched a neighbouring flag would be caught.
INSTANTIATE_TEST_SUITE_P(FlagInstructions, DataInstruction, ::testing::ValuesIn(kFlagInstructions), CaseName);

// --- TAP: the CCR's texts follow A, but S, X and I keep their flag-table entries ---
TEST(TapInstruction, LeavesTheStopAndInterruptEntriesOfTheFlagTable) {
    // One TAP with its starting flags and the three places its outcome is read: the CCR register,
    // the CCR's binary text and the flag table.
    struct Case {
        const char* flags;  // S, X and I set through the flag operations
        std::int32_t a;
        // All eight bits of A in two groups of four, including the bits of S, X and I.
        const char* ccrText;
        const char* flagsString;
    };
    const Case cases[] = {
        {"SXI", 0x00, "0000 0000", "SXhInzvc"},
        {"", 0xFF, "1111 1111", "sxHiNZVC"},
        {"S", 0x2A, "0010 1010", "SxHiNzVc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ccrText);
        MachineRig rig;
        // These flags go in before TAP runs; they are the entries it has to leave alone.
        for (char f : std::string_view(c.flags)) rig.machine().SetFlag(FlagPosition(f));
        rig.setReg(A, c.a);
        rig.execute(code::TAP, kRegNone, kModeNone, 0);
        // The register takes the whole of A, even where the flag table below keeps something else,
        // so after TAP the two can differ in S, X and I.
        EXPECT_EQ(rig.machine().reg(CCR), c.a);
        EXPECT_EQ(rig.binary[IndexOf(CCR)].text(), c.ccrText);
        EXPECT_EQ(rig.machine().FlagsString(), c.flagsString);
    }
}

// --- character output ---
TEST(OutputInstruction, TellsEachCharacterAndAClearingOnZero) {
    // One rig serves the whole test on purpose, because its printed text gathers the output of
    // successive instructions.
    MachineRig rig;
    rig.setReg(A, 0x41);
    rig.setReg(B, 0x21);
    rig.execute(code::OUTA, A, kModeNone, 0);
    rig.execute(code::OUTA, B, kModeNone, 0);
    EXPECT_EQ(rig.printed, "A!");
    rig.setReg(A, 0);
    rig.execute(code::OUTA, A, kModeNone, 0);
    // A zero prints no character; the rig marks the clearing with a bar added to what it has
    // gathered, so the earlier characters remain in the string.
    EXPECT_EQ(rig.printed, "A!|");
    EXPECT_EQ(rig.machine().reg(A), 0);
}

// --- divide by zero and FDIV change nothing and only say so ---
struct BoxSeen {
    std::string text;
    std::string title;
    MsgIcon icon;
    MsgButtons buttons;
};

// Checks that exactly one box was shown and that its text, title, icon and buttons all match.
// Boxes raised earlier on the same rig count too, so a caller that expects some must clear them
// first.
void ExpectOnlyBox(const MachineRig& rig, const BoxSeen& box) {
    // This has to be an ASSERT: it leaves the helper when the list is empty, before front() is
    // called. It does not end the calling test, whose later checks still run.
    ASSERT_EQ(rig.platform.shown().size(), 1u);
    const ShownBox& shown = rig.platform.shown().front();
    EXPECT_EQ(shown.text, box.text);
    EXPECT_EQ(shown.title, box.title);
    EXPECT_EQ(shown.icon, box.icon);
    EXPECT_EQ(shown.buttons, box.buttons);
}

// Both instructions must raise their box and leave registers, flags and the CCR's text exactly as
// arranged.
TEST(DivideInstructions, ReportAndChangeNothing) {
    struct Case {
        MnemonicCode code;
        BoxSeen box;
    };
    const Case cases[] = {
        {code::IDIV, {"IDIV: IX=0  Skipping instruction.", "Divide by zero error.", MsgIcon::Stop, MsgButtons::OK}},
        {code::FDIV, {"This instruction is not implemented yet.", "FDIV", MsgIcon::Information, MsgButtons::OK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.text);
        MachineRig rig;
        // X is 0 so that IDIV has nothing to divide by; FDIV gets the same machine. All four flags
        // start set, so clearing any of them would be noticed.
        Arrange(rig, {{D, 0x1234}, {X, 0}}, "NZVC", {});
        // Taken after Arrange and before execute, so that it holds the text which belongs to the
        // arranged flags.
        const std::string ccr = rig.binary[IndexOf(CCR)].text();
        rig.execute(c.code, kRegNone, kModeNone, 0);
        ExpectOnlyBox(rig, c.box);
        ExpectRegisters(rig, {{D, 0x1234}, {A, 0x12}, {B, 0x34}, {X, 0}});
        ExpectFlags(rig.machine(), "NZVC");
        // The text is compared separately from the flags because they are kept apart, as the TAP
        // test shows.
        EXPECT_EQ(rig.binary[IndexOf(CCR)].text(), ccr);
    }
}

// --- a damaged program file can give a data line the target mode that only branches,
// jumps and calls take: it is refused like an illegal mode, its operand reads 0, and no
// register leaves its width ---
TEST(DataLineInTargetMode, IsRefusedAndItsOperandReadsZero) {
    // A short name for the rows below, in the style of the mode names at the top.
    const AddressingMode TGT = kModeTarget;
    // Unlike DataCase, a row here lists only what it expects; the starting machine is the same for
    // all of them and is set inside the loop.
    struct Case {
        const char* what;
        Op op;
        std::vector<RegValue> after;
        std::vector<Cell> ramAfter;
    };
    // An operand read as 0 gives each row its numbers: LDAB leaves B 0 and D 0x1200, and ADDA
    // leaves A at 0x12, being 0x12 plus 0. The operands include values beyond the RAM, such as
    // 0x2d3f, and one wider than 16 bits, 0x12345, from which X must still come out as 0.
    const Case cases[] = {
        {"LDAB $2d3f", {code::LDA, B, TGT, 0x2d3f}, {{A, 0x12}, {B, 0}, {D, 0x1200}}, {{0x10, 0x55}}},
        {"LDAB $1f0, as a fuzzed file gave it", {code::LDA, B, TGT, 0x1f0}, {{B, 0}}, {{0x10, 0x55}}},
        {"ADDA $2d3f", {code::ADD, A, TGT, 0x2d3f}, {{A, 0x12}, {B, 0x34}}, {{0x10, 0x55}}},
        {"LDX $12345", {code::LD, X, TGT, 0x12345}, {{X, 0}}, {{0x10, 0x55}}},
        {"STAA $10 stores nothing", {code::STA, A, TGT, 0x10}, {{A, 0x12}}, {{0x10, 0x55}}},
        {"INC $10 changes no byte", {code::INC, MEM, TGT, 0x10}, {{A, 0x12}, {B, 0x34}}, {{0x10, 0x55}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MachineRig rig;
        // Address 0x10 is the operand of the STAA and INC rows. Its 0x55 differs from both the
        // 0x12 that STAA would store and the 0x56 that INC would leave, so a write that got
        // through is visible.
        const std::vector<Cell> ram = {{0x10, 0x55}};
        Arrange(rig, {{A, 0x12}, {B, 0x34}, {X, 0x100}}, "", ram);
        rig.execute(c.op.code, c.op.reg, c.op.mode, c.op.operand);
        // One refusal gives one box, also for INC, which would otherwise both read and write its
        // byte.
        ExpectOnlyBox(rig, {"Error, illegal address mode in GetOPerand2 :  5", "", MsgIcon::None, MsgButtons::OK});
        ExpectRegisters(rig, c.after);
        ExpectRam(rig, ram, c.ramAfter);
    }
}

// --- ORG and FCB: the data pointer ---
TEST(OrgFcbInstructions, FcbFillsFromTheOriginAndStopsAtTheLastFreeByte) {
    // ORG is given the byte before the last free one, so that four FCBs pass the limit: the first
    // lands on 0x1EE and the second on 0x1EF, and the rest have nowhere further to go.
    MachineRig rig;
    rig.execute(code::ORG, kRegNone, IMM, 0x1EE);
    // ORG moves the data pointer and the PC together; the FCBs that follow can then leave them
    // apart.
    EXPECT_EQ(rig.machine().dataPointer(), 0x1EE);
    EXPECT_EQ(rig.machine().reg(kRegPC), 0x1EE);

    // $1EE, then $1EF three times: the pointer stays on the last free byte.
    for (int value : {0x11, 0x22, 0x33, 0x44}) rig.execute(code::FCB, kRegNone, IMM, value);
    EXPECT_EQ(rig.machine().ram(0x1EE), 0x11);
    // The last of the three values written to 0x1EF is the one that remains; 0x22 and 0x33 were
    // overwritten.
    EXPECT_EQ(rig.machine().ram(0x1EF), 0x44);
    // The byte just past the limit must stay untouched.
    EXPECT_EQ(rig.machine().ram(0x1F0), 0);
    EXPECT_EQ(rig.machine().dataPointer(), 0x1EF);
    EXPECT_EQ(rig.machine().reg(kRegPC), 0x1EF);
    // The PC's hex text must follow the register, as four lower-case digits.
    EXPECT_EQ(rig.hex[IndexOf(kRegPC)].text(), "01ef");
    // Each FCB reports the address it wrote, repeats included, so four instructions give four
    // entries for two bytes.
    EXPECT_EQ(rig.written.addresses, (std::vector<int>{0x1EE, 0x1EF, 0x1EF, 0x1EF}));
    // Stopping at the limit is silent, unlike an FCB whose pointer is outside the RAM.
    EXPECT_TRUE(rig.platform.shown().empty());
}

// Below the limit the PC shows the byte just written and the data pointer the next one to write:
// after the first FCB the PC is still 0x100, and after the second it is 0x101 with the pointer at
// 0x102.
TEST(OrgFcbInstructions, OrgThenFcbWritesConsecutiveBytes) {
    MachineRig rig;
    rig.execute(code::ORG, kRegNone, IMM, 0x100);
    rig.execute(code::FCB, kRegNone, IMM, 0xAB);
    EXPECT_EQ(rig.machine().reg(kRegPC), 0x100);
    rig.execute(code::FCB, kRegNone, IMM, 0xCD);
    EXPECT_EQ(rig.machine().reg(kRegPC), 0x101);
    EXPECT_EQ(rig.machine().ram(0x100), 0xAB);
    EXPECT_EQ(rig.machine().ram(0x101), 0xCD);
    EXPECT_EQ(rig.machine().dataPointer(), 0x102);
}

TEST(OrgFcbInstructions, FcbOutsideTheRamReportsAndWritesNothing) {
    MachineRig rig;
    // 0x200 is the first address past the RAM, whose last is 0x1FF.
    rig.execute(code::ORG, kRegNone, IMM, 0x200);
    // Drops anything ORG may have shown, so that the single box counted below is the one from FCB.
    rig.platform.clearShown();
    rig.execute(code::FCB, kRegNone, IMM, 0x5A);
    ExpectOnlyBox(rig, {"Extended address > $1ff", "Error with extended addressing!", MsgIcon::Exclamation,
                        MsgButtons::OK});
    // A refused FCB does not move the pointer on.
    EXPECT_EQ(rig.machine().dataPointer(), 0x200);
    // The whole RAM is searched, so a byte written to a wrapped or clipped address would also be
    // found. ASSERT stops at the first wrong byte instead of reporting one failure per address.
    for (int address = 0; address < kRamSize; ++address) ASSERT_EQ(rig.machine().ram(address), 0) << address;
}

}  // namespace
}  // namespace hc11::test
