// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "asmfile/MnemonicLookup.h"
#include "entry/Palette.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "tests/asmfile/ClickText.h"

namespace hc11::test {
namespace {

using Clicks = std::vector<std::string>;

// Each case passes one source line to PlanText and compares the planned clicks as text, in order.
// In these cases a label on an instruction is planned first, as its own Command2(33), then Option1
// for the register, Option2 for the operand form, Option4 for whether the operand is a number, and
// Command2 last. Steps that do not apply are left out: BNE names no register, so its plan begins
// at Option2.
TEST(PlanSourceLine, EveryLineKind) {
    struct Case {
        // The raw line, blanks included: the column decides where text is cut, and a tab separates
        // fields as blanks do.
        std::string line;
        // The whole expected plan. An empty list means the line plans nothing, as for blank lines,
        // lines that begin with ';' and a RORA without a label.
        Clicks clicks;
    };
    // The star takes column 1 and the 29 letters columns 2 to 30, so the ten digits start at
    // column 31. The plan keeps the letters and drops the digits. The cut falls at the same column
    // as in the $123456 case below, where 8 + 4 + 15 characters leave room for $12 alone.
    const std::string fortyCharacterComment = "*" + std::string(29, 'c') + "0123456789";
    // Option2 follows the operand: 0 for '#' or no operand, 1 for a value up to $FF, a negative
    // one or a name, 2 from 256 up, 3 for ',X' and 4 for ',Y'. A lower-case index is not taken as
    // one: '0,x' stays whole as the operand and gets 1. A leading '$' becomes '&h', so #$10 ends
    // as op=&h10. EQU carries its label in Command2(32), with no Command2(33) before it.
    const Case cases[] = {
        {"        LDAA  #$10", {"Option1(0)", "Option2(0)", "Option4(1)", "Command2(0) op=&h10 label="}},
        {"LOOP    LDAB  0,X",
         {"Command2(33) op=0 label=LOOP", "Option1(1)", "Option2(3)", "Option4(1)", "Command2(0) op=0 label=LOOP"}},
        {"        LDAA  $10,Y", {"Option1(0)", "Option2(4)", "Option4(1)", "Command2(0) op=&h10 label="}},
        {"        LDAA  0,x", {"Option1(0)", "Option2(1)", "Option4(1)", "Command2(0) op=0,x label="}},
        {"COUNT   EQU   $20", {"Option2(1)", "Option4(1)", "Command2(32) op=&h20 label=COUNT"}},
        {"COUNT   equ   $20", {"Option2(1)", "Option4(1)", "Command2(32) op=&h20 label=COUNT"}},
        {"        BNE   LOOP", {"Option2(1)", "Option4(0)", "Command2(30) op=LOOP label="}},
        {"        LDAA  VALUE", {"Option1(0)", "Option2(1)", "Option4(0)", "Command2(0) op=VALUE label="}},
        // The last value that is direct and the first that is not.
        {"        LDAA  $FF", {"Option1(0)", "Option2(1)", "Option4(1)", "Command2(0) op=&hFF label="}},
        {"        LDAA  256", {"Option1(0)", "Option2(2)", "Option4(1)", "Command2(0) op=256 label="}},
        {"        LDAA  $0100", {"Option1(0)", "Option2(2)", "Option4(1)", "Command2(0) op=&h0100 label="}},
        {"        LDAA  $FFFF", {"Option1(0)", "Option2(2)", "Option4(1)", "Command2(0) op=&hFFFF label="}},
        {"        STAA  -1", {"Option1(0)", "Option2(1)", "Option4(1)", "Command2(1) op=-1 label="}},
        {"        LDAA  12 the rest is ignored", {"Option1(0)", "Option2(1)", "Option4(1)", "Command2(0) op=12 label="}},
        // Column 30 cuts the operand $123456 to $12, which is direct.
        {std::string(8, ' ') + "LDAA" + std::string(15, ' ') + "$123456",
         {"Option1(0)", "Option2(1)", "Option4(1)", "Command2(0) op=&h12 label="}},
        {"        LDAA  #", {"Option1(0)", "Option2(0)", "Option4(0)", "Command2(0) op= label="}},
        {"LOOP\tLDX\t#$1234",
         {"Command2(33) op=0 label=LOOP", "Option1(3)", "Option2(0)", "Option4(1)", "Command2(36) op=&h1234 label=LOOP"}},
        {"LOOP LDAA #1",
         {"Command2(33) op=0 label=LOOP", "Option1(0)", "Option2(0)", "Option4(1)", "Command2(0) op=1 label=LOOP"}},
        // No operand: the register form, in immediate mode.
        {"        CLRA", {"Option1(0)", "Option2(0)", "Option4(0)", "Command2(9) op= label="}},
        {"        RTS", {"Option2(0)", "Option4(0)", "Command2(52) op= label="}},
        {"        PSHB", {"Option1(1)", "Option2(0)", "Option4(0)", "Command2(47) op= label="}},
        {"        PULY", {"Option1(4)", "Option2(0)", "Option4(0)", "Command2(48) op= label="}},
        {"        RORA", {}},
        {"LOOP    RORA", {"Command2(33) op=0 label=LOOP"}},
        {"*this is a comment", {"Command2(34) label=this is a comment"}},
        {fortyCharacterComment, {"Command2(34) label=" + std::string(29, 'c')}},
        {"*note      ", {"Command2(34) label=note"}},
        {"****START*****", {"Command2(34) label=***START*****"}},
        {"LOOP", {"Command2(33) op=0 label=LOOP"}},
        {"LOOP:", {"Command2(33) op=0 label=LOOP"}},
        {"LOOP:   LDAA  #1", {"Command2(33) op=0 label=LOOP"}},
        {"", {}},
        {"        ", {}},
        {";", {}},
        {"; LDAA #1", {}},
        {";LDAA #1", {}},
        {"#include", {}},
    };
    for (const Case& c : cases) {
        // The quotes let a failure message tell an empty line from a line of blanks.
        SCOPED_TRACE("'" + c.line + "'");
        // Whole lists are compared, so a missing, extra or misplaced click fails the case. This
        // matters for 'LOOP:   LDAA  #1', where the plan has to stop after the label.
        EXPECT_EQ(PlanText(c.line), c.clicks);
    }
}

// One code can serve several words: LDAA and LDAB both give code::LDA and differ in the register,
// and PSHA, PSHB, PSHX and PSHY all give code::PSHA. The code alone therefore does not identify
// the instruction.
TEST(MnemonicToCode, EveryMnemonicAndItsRegister) {
    struct Case {
        // Matched as a whole word and in any case: 'Ldx' is found, but LDAAA is not taken as LDAA
        // with a letter to spare.
        const char* word;
        MnemonicCode code;
        // The register named by the word's ending. It is kRegNone for a bare form such as CLR, for
        // words like TSX whose registers belong to the operation, and for words that are not
        // mnemonics.
        Register reg;
    };
    const Register A = kRegA, B = kRegB, D = kRegD, X = kRegX, Y = kRegY, S = kRegSP, none = kRegNone;
    // Not every stem takes every register letter: PSHX is a push, while PSHD, PSHS and OUTX are
    // refused. A lookup that simply stripped a final register letter would fail on those rows.
    const Case cases[] = {
        {"LDAA", code::LDA, A},   {"LDAB", code::LDA, B},   {"STAA", code::STA, A},   {"STAB", code::STA, B},
        {"ADDA", code::ADD, A},   {"ADDB", code::ADD, B},   {"ADCA", code::ADC, A},   {"ADCB", code::ADC, B},
        {"SUBA", code::SUB, A},   {"SUBB", code::SUB, B},   {"SBCA", code::SBC, A},   {"SBCB", code::SBC, B},
        {"ANDA", code::AND, A},   {"ANDB", code::AND, B},   {"ORAA", code::ORA, A},   {"ORAB", code::ORA, B},
        {"EORA", code::EOR, A},   {"EORB", code::EOR, B},   {"CMPA", code::CMP, A},   {"CMPB", code::CMP, B},
        {"BITA", code::BIT, A},   {"BITB", code::BIT, B},   {"ASLA", code::ASL, A},   {"ASLB", code::ASL, B},
        {"LSLA", code::LSL, A},   {"LSLB", code::LSL, B},   {"ROLA", code::ROL, A},   {"ROLB", code::ROL, B},
        {"CLRA", code::CLR, A},   {"CLRB", code::CLR, B},   {"NEGA", code::NEG, A},   {"NEGB", code::NEG, B},
        {"COMA", code::COM, A},   {"COMB", code::COM, B},   {"INCA", code::INC, A},   {"INCB", code::INC, B},
        {"DECA", code::DEC, A},   {"DECB", code::DEC, B},   {"TSTA", code::TST, A},   {"TSTB", code::TST, B},
        {"PSHA", code::PSHA, A},  {"PSHB", code::PSHA, B},  {"PULA", code::PULA, A},  {"PULB", code::PULA, B},
        {"OUTA", code::OUTA, A},  {"OUTB", code::OUTA, B},
        {"PSHX", code::PSHA, X},  {"PSHY", code::PSHA, Y},  {"PULX", code::PULA, X},  {"PULY", code::PULA, Y},
        {"LDD", code::LD, D},     {"LDX", code::LD, X},     {"LDY", code::LD, Y},     {"LDS", code::LD, S},
        {"STD", code::ST, D},     {"STX", code::ST, X},     {"STY", code::ST, Y},     {"STS", code::ST, S},
        {"INX", code::IN, X},     {"INY", code::IN, Y},     {"INS", code::IN, S},     {"DEX", code::DE, X},
        {"DEY", code::DE, Y},     {"DES", code::DE, S},     {"CPD", code::CP, D},     {"CPX", code::CP, X},
        {"CPY", code::CP, Y},
        {"ABA", code::ABA, none}, {"SBA", code::SBA, none}, {"CBA", code::CBA, none}, {"TBA", code::TBA, none},
        {"TAB", code::TAB, none}, {"DAA", code::DAA, none}, {"CLC", code::CLC, none}, {"SEC", code::SEC, none},
        {"CLV", code::CLV, none}, {"SEV", code::SEV, none}, {"TAP", code::TAP, none}, {"TPA", code::TPA, none},
        {"NOP", code::NOP, none}, {"MUL", code::MUL, none}, {"IDIV", code::IDIV, none}, {"FDIV", code::FDIV, none},
        {"XGDX", code::XGDX, none}, {"XGDY", code::XGDY, none}, {"TSX", code::TSX, none}, {"TXS", code::TXS, none},
        {"TSY", code::TSY, none}, {"TYS", code::TYS, none}, {"JMP", code::JMP, none}, {"JSR", code::JSR, none},
        {"BSR", code::BSR, none}, {"RTS", code::RTS, none}, {"BRA", code::BRA, none}, {"BNE", code::BNE, none},
        {"BEQ", code::BEQ, none}, {"BCC", code::BCC, none}, {"BCS", code::BCS, none}, {"BVC", code::BVC, none},
        {"BVS", code::BVS, none}, {"BMI", code::BMI, none}, {"BPL", code::BPL, none}, {"BLT", code::BLT, none},
        {"BLE", code::BLE, none}, {"BGT", code::BGT, none}, {"BGE", code::BGE, none}, {"BLO", code::BLO, none},
        {"BLS", code::BLS, none}, {"BHI", code::BHI, none}, {"BHS", code::BHS, none}, {"BSET", code::BSET, none},
        {"BCLR", code::BCLR, none}, {"BRSET", code::BRSET, none}, {"BRCLR", code::BRCLR, none},
        {"ALSD", code::ALSD, none}, {"LSLD", code::LSLD, none}, {"ORG", code::ORG, none}, {"FCB", code::FCB, none},
        {"EQU", code::EQU, none}, {"START", code::START, none}, {"STOP", code::STOP, none},
        // Memory forms, and the short names the line writer's stems share.
        {"ASL", code::ASL, none}, {"LSL", code::LSL, none}, {"ROL", code::ROL, none}, {"CLR", code::CLR, none},
        {"NEG", code::NEG, none}, {"COM", code::COM, none}, {"INC", code::INC, none}, {"DEC", code::DEC, none},
        {"TST", code::TST, none}, {"LDA", code::LDA, none}, {"LD", code::LD, none}, {"PSH", code::PSHA, none},
        {"OUT", code::OUTA, none},
        // Any case.
        {"ldaa", code::LDA, A}, {"Ldx", code::LD, X}, {"rts", code::RTS, none}, {"pulx", code::PULA, X},
        // Not mnemonics: no code and no register.
        {"RORA", kNotAMnemonic, none}, {"LSRA", kNotAMnemonic, none}, {"ASRA", kNotAMnemonic, none},
        {"LSRD", kNotAMnemonic, none}, {"ASLD", kNotAMnemonic, none}, {"ADDD", kNotAMnemonic, none},
        {"SUBD", kNotAMnemonic, none}, {"ABX", kNotAMnemonic, none}, {"PSHD", kNotAMnemonic, none},
        {"PSHS", kNotAMnemonic, none}, {"OUTX", kNotAMnemonic, none}, {"LDAAA", kNotAMnemonic, none},
        {"", kNotAMnemonic, none}, {"A", kNotAMnemonic, none}, {"*", kNotAMnemonic, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces. Comparing the whole match also requires a refused word to come back without a
        // register.
        EXPECT_EQ(MnemonicToCode(c.word), (MnemonicMatch{c.code, c.reg}));
    }
}

// These numbers appear as Option1 in the plans above: PULY gives kRegY, which is option 4, hence
// Option1(4).
TEST(MnemonicToCode, RegisterOptionsInTheGroupsOrder) {
    // -1 means that the group has no option for the register, so the result is not an index until
    // it has been checked.
    const std::pair<Register, int> expected[] = {{kRegA, 0},   {kRegB, 1},  {kRegD, 2},  {kRegX, 3},   {kRegY, 4},
                                                 {kRegSP, 5},  {kRegCCR, -1}, {kRegPC, -1}, {kRegNone, -1}};
    for (const auto& [reg, option] : expected) EXPECT_EQ(Palette::RegisterOption(reg), option) << NumberOf(reg);
}

}  // namespace
}  // namespace hc11::test
