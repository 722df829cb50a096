// SPDX-License-Identifier: GPL-3.0-or-later
// Flow instructions executed as a run executes a line: each row gives the program's
// length, the line being run, the machine before, and the line selected next with the
// stack after.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "tests/machine/MachineExpectations.h"

namespace hc11::test {
namespace {

// Runs single flow instructions on a simulated machine and checks which program line is selected
// next, together with registers, flags, RAM and message boxes. The tables feed one shared test
// body, which builds a program, arranges the machine, executes one instruction and compares the
// outcome with the row. A second, smaller table tries each branch mnemonic against flag settings.
// The closing tests chain several instructions on one rig, so that the selection, SP and stack
// bytes left by one are the input of the next. The selected line takes the place of a program
// counter, so it has to be set before an instruction is executed.
constexpr Register A = kRegA, B = kRegB, X = kRegX, Y = kRegY, SP = kRegSP;
constexpr AddressingMode TGT = kModeTarget;

// One table row. The tables use designated initializers, which must follow the declaration order
// of these fields, so moving a field means reordering the rows too. Fields a row leaves out keep
// the defaults given here.
struct FlowCase {
    const char* name;
    int lines;  // NOP lines in the program
    int at;     // the selected line, the one being run
    // Applied by Arrange before the instruction runs; a register missing here keeps whatever a new
    // rig gives it.
    std::vector<RegValue> before = {};
    const char* flagsBefore = "";
    std::vector<Cell> ramBefore = {};
    Op op{};
    int labelLine = -1;  // >= 0: the operand names the label "LOOP" (row 0), which marks this line
    int selected = 0;    // the line selected afterwards
    // Only the registers listed are compared, each in the machine and on its panel. An empty list
    // checks none, so a row must name SP if a change to it matters.
    std::vector<RegValue> after = {};
    const char* flagsAfter = "";
    // Only these addresses are compared. If a value differs from ramBefore, where an unlisted
    // address counts as 0, the RAM grid must also have been told of it. A row that expects a 0 to
    // be written therefore presets the byte to 0xFF, since otherwise a missing write would go
    // unnoticed.
    std::vector<Cell> ramAfter = {};
    int stackMessages = 0;  // "Extended address > $1ff" boxes for a stack outside the RAM
};

void Program(MachineRig& rig, int lines, int at) {
    for (int i = 0; i < lines; ++i) rig.addLine();
    rig.selectLine(at);
}

void ExpectStackMessages(const MachineRig& rig, int count) {
    // The count is exact: with 0, a box of any kind fails the row. A failed ASSERT leaves only
    // this helper, not the calling test, which is why the test calls it last.
    ASSERT_EQ(static_cast<int>(rig.platform.shown().size()), count);
    for (const ShownBox& box : rig.platform.shown()) {
        EXPECT_EQ(box.text, "Extended address > $1ff");
        EXPECT_EQ(box.title, "Error with extended addressing!");
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.buttons, MsgButtons::OK);
    }
}

// Failures name the row rather than dumping its bytes.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class FlowInstruction : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowInstruction, SelectsTheTabledLine) {
    // The reference stays valid for the whole test, because GoogleTest keeps the parameter alive
    // while the body runs.
    const FlowCase& c = GetParam();
    MachineRig rig;
    Program(rig, c.lines, c.at);
    std::string text;
    // With -1 and an empty text the operand is taken as a number. A label row passes the label's
    // name and its symbol index instead, and leaves the numeric operand at 0.
    int symbol = -1;
    if (c.labelLine >= 0) {
        symbol = rig.symbols.addAddressLabel(c.labelLine);
        text = "LOOP";
    }
    // Comes after the program and label are set up because Arrange ends by clearing the shown
    // boxes. The count checked at the end then covers the executed instruction alone.
    Arrange(rig, c.before, c.flagsBefore, c.ramBefore);

    rig.execute(c.op.code, c.op.reg, c.op.mode, c.op.operand, text, symbol);

    EXPECT_EQ(rig.selectedLine(), c.selected);
    ExpectRegisters(rig, c.after);
    ExpectFlags(rig.machine(), c.flagsAfter);
    // Needs ramBefore as well as ramAfter, to tell a changed byte, which the grid must hear of,
    // from one that merely kept its value.
    ExpectRam(rig, c.ramBefore, c.ramAfter);
    ExpectStackMessages(rig, c.stackMessages);
}

// Supplies the last part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and wants names unique within a suite, so new rows must keep to that.
std::string CaseName(const ::testing::TestParamInfo<FlowCase>& info) { return info.param.name; }

// --- branches: a recorded offset is 8-bit two's complement from the line after the
// branch; a label is a line index, whatever its number; no target outside the list is
// ever selected ---
const FlowCase kBranches[] = {
    {.name = "BRA_forward", .lines = 6, .at = 1, .op = {code::BRA, kRegNone, TGT, 0x02}, .selected = 4},
    {.name = "BRA_to_itself", .lines = 6, .at = 2, .op = {code::BRA, kRegNone, TGT, 0xFF}, .selected = 2},
    {.name = "BEQ_back_one_line", .lines = 6, .at = 3, .flagsBefore = "Z", .op = {code::BEQ, kRegNone, TGT, 0xFE},
     .selected = 2},
    {.name = "BEQ_not_taken", .lines = 6, .at = 3, .flagsBefore = "z", .op = {code::BEQ, kRegNone, TGT, 0xFE},
     .selected = 4},
    {.name = "BNE_Z_set_on_last_line", .lines = 6, .at = 5, .flagsBefore = "Z", .op = {code::BNE, kRegNone, TGT, 0xFA},
     .selected = 5},
    {.name = "BNE_back_to_first_line", .lines = 6, .at = 5, .flagsBefore = "z", .op = {code::BNE, kRegNone, TGT, 0xFA},
     .selected = 0},
    {.name = "BMI_N_set_branches", .lines = 6, .at = 1, .flagsBefore = "N", .op = {code::BMI, kRegNone, TGT, 0x02},
     .selected = 4},
    {.name = "BPL_N_set_falls_through", .lines = 6, .at = 1, .flagsBefore = "N", .op = {code::BPL, kRegNone, TGT, 0x02},
     .selected = 2},
    {.name = "BRA_furthest_back", .lines = 140, .at = 130, .op = {code::BRA, kRegNone, TGT, 0x80}, .selected = 3},
    {.name = "BRA_furthest_forward", .lines = 140, .at = 2, .op = {code::BRA, kRegNone, TGT, 0x7F}, .selected = 130},
    {.name = "BRA_before_first_line", .lines = 6, .at = 2, .op = {code::BRA, kRegNone, TGT, 0x80}, .selected = 2},
    {.name = "BRA_beyond_list", .lines = 6, .at = 2, .op = {code::BRA, kRegNone, TGT, 0x10}, .selected = 2},
    {.name = "BRA_just_beyond_last_line", .lines = 6, .at = 2, .op = {code::BRA, kRegNone, TGT, 0x03}, .selected = 2},
    {.name = "BRA_label_line_130", .lines = 140, .at = 2, .op = {code::BRA, kRegNone, TGT, 0}, .labelLine = 130,
     .selected = 130},
    {.name = "BEQ_label_line_130_taken_backwards", .lines = 140, .at = 135, .flagsBefore = "Z",
     .op = {code::BEQ, kRegNone, TGT, 0}, .labelLine = 130, .selected = 130},
    {.name = "BLT_label_line_300", .lines = 310, .at = 2, .flagsBefore = "Nv", .op = {code::BLT, kRegNone, TGT, 0},
     .labelLine = 300, .selected = 300},
    {.name = "BEQ_label_not_taken", .lines = 140, .at = 2, .flagsBefore = "z", .op = {code::BEQ, kRegNone, TGT, 0},
     .labelLine = 130, .selected = 3},
    {.name = "BNE_label_line_0", .lines = 6, .at = 5, .op = {code::BNE, kRegNone, TGT, 0}, .labelLine = 0, .selected = 0},
    {.name = "BRA_label_beyond_list", .lines = 10, .at = 2, .op = {code::BRA, kRegNone, TGT, 0}, .labelLine = 50,
     .selected = 2},
    {.name = "BSR_forward", .lines = 6, .at = 1, .before = {{SP, 0x1EF}}, .op = {code::BSR, kRegNone, TGT, 0x02},
     .selected = 4, .after = {{SP, 0x1ED}}, .ramAfter = {{0x1EF, 2}, {0x1EE, 0}}},
    {.name = "BSR_label_line_130", .lines = 140, .at = 3, .before = {{SP, 0x100}},
     .ramBefore = {{0x100, 0xFF}, {0xFF, 0xFF}}, .op = {code::BSR, kRegNone, TGT, 0}, .labelLine = 130, .selected = 130,
     .after = {{SP, 0xFE}}, .ramAfter = {{0x100, 4}, {0xFF, 0}}},
    {.name = "BSR_beyond_list_still_pushes", .lines = 6, .at = 5, .before = {{SP, 0x1EF}},
     .op = {code::BSR, kRegNone, TGT, 0x01}, .selected = 5, .after = {{SP, 0x1ED}}, .ramAfter = {{0x1EF, 5}}},
};
INSTANTIATE_TEST_SUITE_P(Branches, FlowInstruction, ::testing::ValuesIn(kBranches), CaseName);

// --- jumps and subroutines: targets are line indices; the return line is the next line,
// or the line itself on the last line ---
const FlowCase kJumps[] = {
    {.name = "JMP_forward", .lines = 6, .at = 1, .op = {code::JMP, kRegNone, TGT, 0x0004}, .selected = 4},
    {.name = "JMP_back", .lines = 6, .at = 5, .op = {code::JMP, kRegNone, TGT, 0x0000}, .selected = 0},
    {.name = "JMP_line_200", .lines = 210, .at = 1, .op = {code::JMP, kRegNone, TGT, 200}, .selected = 200},
    {.name = "JMP_beyond_list", .lines = 6, .at = 1, .op = {code::JMP, kRegNone, TGT, 6}, .selected = 1},
    {.name = "JMP_label", .lines = 6, .at = 5, .op = {code::JMP, kRegNone, TGT, 0}, .labelLine = 3, .selected = 3},
    {.name = "JSR_on_line_3", .lines = 8, .at = 3, .before = {{SP, 0x1EF}}, .flagsBefore = "NZVC",
     .ramBefore = {{0x1EE, 0xFF}}, .op = {code::JSR, kRegNone, TGT, 0x0006}, .selected = 6, .after = {{SP, 0x1ED}},
     .flagsAfter = "NZVC", .ramAfter = {{0x1EF, 0x04}, {0x1EE, 0x00}}},
    {.name = "JSR_on_last_line_returns_to_itself", .lines = 6, .at = 5, .before = {{SP, 0x1EF}},
     .op = {code::JSR, kRegNone, TGT, 0x0001}, .selected = 1, .after = {{SP, 0x1ED}}, .ramAfter = {{0x1EF, 5}}},
    {.name = "JSR_return_line_above_255", .lines = 310, .at = 300, .before = {{SP, 0x1EF}},
     .op = {code::JSR, kRegNone, TGT, 0x0002}, .selected = 2, .after = {{SP, 0x1ED}},
     .ramAfter = {{0x1EF, 0x2D}, {0x1EE, 0x01}}},
    {.name = "JSR_label", .lines = 8, .at = 0, .before = {{SP, 0x50}}, .op = {code::JSR, kRegNone, TGT, 0},
     .labelLine = 7, .selected = 7, .after = {{SP, 0x4E}}, .ramAfter = {{0x50, 1}}},
    {.name = "JSR_beyond_list_still_pushes", .lines = 6, .at = 1, .before = {{SP, 0x1EF}},
     .op = {code::JSR, kRegNone, TGT, 0x0010}, .selected = 1, .after = {{SP, 0x1ED}}, .ramAfter = {{0x1EF, 2}}},
    {.name = "JSR_stack_wraps_below_0", .lines = 8, .at = 3, .before = {{SP, 0x0001}},
     .ramBefore = {{0x000, 0xFF}, {0x001, 0xFF}}, .op = {code::JSR, kRegNone, TGT, 0x0006}, .selected = 6,
     .after = {{SP, 0xFFFF}}, .ramAfter = {{0x001, 0x04}, {0x000, 0x00}}},
    {.name = "RTS", .lines = 8, .at = 6, .before = {{SP, 0x1ED}}, .flagsBefore = "nZvC",
     .ramBefore = {{0x1EE, 0}, {0x1EF, 4}}, .op = {code::RTS, kRegNone, kModeNone, 0}, .selected = 4, .after = {{SP, 0x1EF}},
     .flagsAfter = "nZvC"},
    {.name = "RTS_line_above_255", .lines = 310, .at = 3, .before = {{SP, 0x1ED}},
     .ramBefore = {{0x1EE, 0x01}, {0x1EF, 0x2D}}, .op = {code::RTS, kRegNone, kModeNone, 0}, .selected = 301,
     .after = {{SP, 0x1EF}}},
    {.name = "RTS_beyond_list", .lines = 6, .at = 3, .before = {{SP, 0x1ED}}, .ramBefore = {{0x1EF, 9}},
     .op = {code::RTS, kRegNone, kModeNone, 0}, .selected = 3, .after = {{SP, 0x1EF}}},
    {.name = "RTS_stack_wraps_above_FFFF", .lines = 6, .at = 4, .before = {{SP, 0xFFFF}},
     .ramBefore = {{0x000, 0}, {0x001, 2}}, .op = {code::RTS, kRegNone, kModeNone, 0}, .selected = 2, .after = {{SP, 0x0001}}},
};
INSTANTIATE_TEST_SUITE_P(Jumps, FlowInstruction, ::testing::ValuesIn(kJumps), CaseName);

// --- push and pull: a push stores like any store (V cleared, N and Z from the value);
// a pull leaves the flags; neither moves the selection ---
const FlowCase kStack[] = {
    {.name = "PSHA", .lines = 3, .at = 1, .before = {{SP, 0x1EF}, {A, 0x90}}, .flagsBefore = "nZV",
     .op = {code::PSHA, A, kModeNone, 0}, .selected = 1, .after = {{SP, 0x1EE}, {A, 0x90}}, .flagsAfter = "Nzv",
     .ramAfter = {{0x1EF, 0x90}}},
    {.name = "PSHB_zero", .lines = 3, .at = 1, .before = {{SP, 0x1EF}, {B, 0}}, .flagsBefore = "Nz",
     .ramBefore = {{0x1EF, 0xFF}}, .op = {code::PSHA, B, kModeNone, 0}, .selected = 1, .after = {{SP, 0x1EE}},
     .flagsAfter = "nZv", .ramAfter = {{0x1EF, 0}}},
    {.name = "PSHA_last_byte", .lines = 3, .at = 1, .before = {{SP, 0x1FF}, {A, 0x12}},
     .op = {code::PSHA, A, kModeNone, 0}, .selected = 1, .after = {{SP, 0x1FE}}, .ramAfter = {{0x1FF, 0x12}}},
    {.name = "PSHX", .lines = 3, .at = 1, .before = {{SP, 0x1EF}, {X, 0x1234}}, .flagsBefore = "nZV",
     .op = {code::PSHA, X, kModeNone, 0}, .selected = 1, .after = {{SP, 0x1ED}, {X, 0x1234}}, .flagsAfter = "Nzv",
     .ramAfter = {{0x1EE, 0x12}, {0x1EF, 0x34}}},
    {.name = "PSHY_small", .lines = 3, .at = 1, .before = {{SP, 0x1EF}, {Y, 0x0001}}, .flagsBefore = "NZ",
     .op = {code::PSHA, Y, kModeNone, 0}, .selected = 1, .after = {{SP, 0x1ED}}, .flagsAfter = "nzv",
     .ramAfter = {{0x1EE, 0x00}, {0x1EF, 0x01}}},
    {.name = "PULA_leaves_flags", .lines = 3, .at = 1, .before = {{SP, 0x1EE}, {A, 0}}, .flagsBefore = "nZV",
     .ramBefore = {{0x1EF, 0x80}}, .op = {code::PULA, A, kModeNone, 0}, .selected = 1, .after = {{SP, 0x1EF}, {A, 0x80}},
     .flagsAfter = "nZV"},
    {.name = "PULX", .lines = 3, .at = 1, .before = {{SP, 0x1ED}}, .ramBefore = {{0x1EE, 0x12}, {0x1EF, 0x34}},
     .op = {code::PULA, X, kModeNone, 0}, .selected = 1, .after = {{SP, 0x1EF}, {X, 0x1234}}},
    {.name = "PULB_stack_wraps", .lines = 3, .at = 1, .before = {{SP, 0xFFFF}}, .ramBefore = {{0, 0x5A}},
     .op = {code::PULA, B, kModeNone, 0}, .selected = 1, .after = {{SP, 0}, {B, 0x5A}}},
};
// One push code and one pull code serve all the registers here; the register argument decides
// whether one or two bytes move. A push writes at SP and then lowers it, so X = 0x1234 from $1EF
// puts 0x34 there and 0x12 at $1EE. A pull raises SP first and then reads. PULA_leaves_flags pulls
// 0x80 with N clear and Z set beforehand, a value that would change both if pulls touched the
// flags.
INSTANTIATE_TEST_SUITE_P(Stack, FlowInstruction, ::testing::ValuesIn(kStack), CaseName);

// --- a stack outside the RAM: each byte access is reported and skipped (a skipped read
// counts as 0); SP and the selection change as usual ---
const FlowCase kStackOutsideRam[] = {
    {.name = "PSHA_SP_300", .lines = 3, .at = 1, .before = {{SP, 0x300}, {A, 0x42}}, .op = {code::PSHA, A, kModeNone, 0},
     .selected = 1, .after = {{SP, 0x2FF}}, .stackMessages = 1},
    {.name = "PSHX_SP_200", .lines = 3, .at = 1, .before = {{SP, 0x200}, {X, 0x1234}},
     .ramBefore = {{0x1FF, 0xEE}}, .op = {code::PSHA, X, kModeNone, 0}, .selected = 1, .after = {{SP, 0x1FE}},
     .ramAfter = {{0x1FF, 0xEE}}, .stackMessages = 1},
    {.name = "PULA_SP_1FF", .lines = 3, .at = 1, .before = {{SP, 0x1FF}, {A, 0x42}}, .op = {code::PULA, A, kModeNone, 0},
     .selected = 1, .after = {{SP, 0x200}, {A, 0}}, .stackMessages = 1},
    {.name = "PULX_SP_1FE", .lines = 3, .at = 1, .before = {{SP, 0x1FE}}, .ramBefore = {{0x1FF, 0x12}},
     .op = {code::PULA, X, kModeNone, 0}, .selected = 1, .after = {{SP, 0x200}, {X, 0x1200}}, .stackMessages = 1},
    {.name = "JSR_SP_300", .lines = 6, .at = 1, .before = {{SP, 0x300}}, .op = {code::JSR, kRegNone, TGT, 4},
     .selected = 4, .after = {{SP, 0x2FE}}, .stackMessages = 2},
    {.name = "JSR_SP_200", .lines = 6, .at = 1, .before = {{SP, 0x200}}, .ramBefore = {{0x1FF, 0xEE}},
     .op = {code::JSR, kRegNone, TGT, 4}, .selected = 4, .after = {{SP, 0x1FE}}, .ramAfter = {{0x1FF, 0}},
     .stackMessages = 1},
    {.name = "BSR_SP_FFFF", .lines = 6, .at = 1, .before = {{SP, 0xFFFF}}, .op = {code::BSR, kRegNone, TGT, 1},
     .selected = 3, .after = {{SP, 0xFFFD}}, .stackMessages = 2},
    {.name = "RTS_SP_1FF", .lines = 6, .at = 4, .before = {{SP, 0x1FF}}, .op = {code::RTS, kRegNone, kModeNone, 0},
     .selected = 0, .after = {{SP, 0x201}}, .stackMessages = 2},
};
INSTANTIATE_TEST_SUITE_P(StackOutsideRam, FlowInstruction, ::testing::ValuesIn(kStackOutsideRam), CaseName);

// --- branch conditions: offset +1 from line 2 of 6 selects line 4 when taken, else 3 ---
struct ConditionCase {
    MnemonicCode code;
    // Upper case sets a flag and lower case clears it, so "Nv" means N set and V clear.
    const char* flags;
    bool taken;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConditionCase. The letters are printed as they stand, because their case carries the flag's
// state.
void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << InstructionFor(c.code).name << " with " << c.flags;
}

class BranchInstructionCondition : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(BranchInstructionCondition, TakesTheBranchOnlyWhenItHolds) {
    const ConditionCase& c = GetParam();
    MachineRig rig;
    // A taken branch ends on 2 + 1 + 1 = 4 and an untaken one on 3. Neither is the starting line,
    // so an instruction that failed to move the selection would fail in both cases.
    Program(rig, 6, 2);
    rig.setFlags(c.flags);
    rig.execute(c.code, kRegNone, TGT, 0x01);
    EXPECT_EQ(rig.selectedLine(), c.taken ? 4 : 3);
}

// The signed branches compare N with V: BGE needs them equal, BLT different, BGT equal with Z
// clear, and BLE different or Z set. The unsigned ones use C and Z: BHI needs both clear, BLS
// either one set, BHS C clear and BLO C set. Rows such as BHS with "cZ" set Z as well, to show
// that equality counts as "same" and not as "lower".
const ConditionCase kConditions[] = {
    {code::BRA, "NZVC", true},  {code::BCC, "c", true},      {code::BCC, "C", false},    {code::BCS, "C", true},
    {code::BCS, "c", false},    {code::BNE, "z", true},      {code::BNE, "Z", false},    {code::BEQ, "Z", true},
    {code::BEQ, "z", false},    {code::BVC, "v", true},      {code::BVC, "V", false},    {code::BVS, "V", true},
    {code::BVS, "v", false},    {code::BMI, "N", true},      {code::BMI, "n", false},    {code::BPL, "n", true},
    {code::BPL, "N", false},    {code::BGE, "nv", true},     {code::BGE, "NV", true},    {code::BGE, "Nv", false},
    {code::BGT, "nzv", true},   {code::BGT, "NzV", true},    {code::BGT, "Znv", false},  {code::BGT, "nzV", false},
    {code::BLE, "Znv", true},   {code::BLE, "Nvz", true},    {code::BLE, "nvz", false},  {code::BLT, "Nv", true},
    {code::BLT, "nV", true},    {code::BLT, "NV", false},    {code::BHI, "cz", true},    {code::BHI, "Cz", false},
    {code::BHI, "cZ", false},   {code::BHS, "cZ", true},     {code::BHS, "C", false},    {code::BLO, "C", true},
    {code::BLO, "cZ", false},   {code::BLS, "Cz", true},     {code::BLS, "cZ", true},    {code::BLS, "cz", false},
};
INSTANTIATE_TEST_SUITE_P(AllBranches, BranchInstructionCondition, ::testing::ValuesIn(kConditions),
                         [](const ::testing::TestParamInfo<ConditionCase>& info) {
                             // The flag letters make the name unique among rows of the same
                             // mnemonic. BEQ_Z and BEQ_z differ only in case, so the letters must
                             // not be folded.
                             return std::string(InstructionFor(info.param.code).name) + "_" + info.param.flags;
                         });

// --- sequences ---
TEST(FlowInstructionSequence, SignedAndUnsignedBranchesDisagreeAfterComparing1WithFF) {
    struct Case {
        MnemonicCode code;
        bool taken;
    };
    // As signed bytes 0xFF is -1, so 1 is greater and BGT and BGE are taken while BLT is not. As
    // unsigned bytes 0xFF is 255, so 1 is lower and BLO is taken while BHI and BHS are not. The
    // subtraction 0x01 - 0xFF leaves 0x02 with a borrow: C is set, and N, Z and V are clear.
    const Case cases[] = {{code::BGT, true}, {code::BGE, true}, {code::BHI, false}, {code::BHS, false},
                          {code::BLT, false}, {code::BLO, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(InstructionFor(c.code).name);
        // A new rig for each mnemonic keeps the flags and selection of one case out of the next.
        MachineRig rig;
        Program(rig, 6, 1);
        rig.setReg(A, 0x01);
        rig.execute(code::CMP, A, kModeImmediate, 0xFF);
        rig.selectLine(2);
        rig.execute(c.code, kRegNone, TGT, 0x01);
        EXPECT_EQ(rig.selectedLine(), c.taken ? 4 : 3);
    }
}

TEST(FlowInstructionSequence, AMissingLabelTargetsLineZero) {
    for (const MnemonicCode c : {code::BRA, code::BSR, code::JMP, code::JSR}) {
        SCOPED_TRACE(InstructionFor(c).name);
        MachineRig rig;
        Program(rig, 6, 3);
        // BSR and JSR push a return line even here. A stack inside the RAM keeps them from adding
        // boxes of their own to the single one counted below.
        rig.setReg(SP, 0x1EF);
        rig.platform.clearShown();
        rig.execute(c, kRegNone, TGT, 0, "GONE", 4);
        // An ASSERT, because the next check indexes the first box. A failure ends the whole test,
        // so the remaining mnemonics are not tried.
        ASSERT_EQ(rig.platform.shown().size(), 1u);
        EXPECT_EQ(rig.platform.shown()[0].text, "Address Label GONE as indexed not found");
        EXPECT_EQ(rig.selectedLine(), 0);
    }
}

TEST(FlowInstructionSequence, RtsReturnsToTheLineAfterTheJsr) {
    MachineRig rig;
    Program(rig, 8, 3);
    rig.setReg(SP, 0x1EF);
    rig.execute(code::JSR, kRegNone, TGT, 6);
    ASSERT_EQ(rig.selectedLine(), 6);
    rig.execute(code::RTS, kRegNone, kModeNone, 0);
    EXPECT_EQ(rig.selectedLine(), 4);
    EXPECT_EQ(rig.machine().reg(SP), 0x1EF);
    EXPECT_TRUE(rig.platform.shown().empty());
}

TEST(FlowInstructionSequence, NestedSubroutinesReturnInReverseOrder) {
    MachineRig rig;
    Program(rig, 10, 1);
    rig.setReg(SP, 0x1EF);
    rig.execute(code::JSR, kRegNone, TGT, 5);   // line 1 calls line 5
    rig.execute(code::BSR, kRegNone, TGT, 0x02);  // line 5 calls line 8
    ASSERT_EQ(rig.selectedLine(), 8);
    // Two calls of two bytes each: $1EF - 4 = $1EB. The stack now holds 2 from the outer call and
    // 6 from the inner one, so the first RTS selects 6 and the second 2.
    EXPECT_EQ(rig.machine().reg(SP), 0x1EB);
    rig.execute(code::RTS, kRegNone, kModeNone, 0);
    EXPECT_EQ(rig.selectedLine(), 6);
    rig.execute(code::RTS, kRegNone, kModeNone, 0);
    EXPECT_EQ(rig.selectedLine(), 2);
    EXPECT_EQ(rig.machine().reg(SP), 0x1EF);
}

TEST(FlowInstructionSequence, PulxRestoresWhatPshxPushed) {
    MachineRig rig;
    Program(rig, 3, 0);
    rig.setReg(SP, 0x1EF);
    rig.setReg(X, 0x1234);
    rig.execute(code::PSHA, X, kModeNone, 0);
    // Clears X so that the final check can pass only if the pull really loads both bytes from the
    // stack.
    rig.setReg(X, 0);
    rig.execute(code::PULA, X, kModeNone, 0);
    EXPECT_EQ(rig.machine().reg(X), 0x1234);
    EXPECT_EQ(rig.machine().reg(SP), 0x1EF);
    EXPECT_EQ(rig.selectedLine(), 0);
}

}  // namespace
}  // namespace hc11::test
