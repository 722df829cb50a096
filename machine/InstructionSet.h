// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instruction set: one row per mnemonic code (the index of the instruction's palette
// button). The dispatcher, the line writer, the symbol tables and the palette all read it.

#include <array>
#include <cstddef>
#include <string_view>

#include "machine/Codes.h"

namespace hc11 {

enum class Family {
    LoadStore,
    Transfer,
    Addition,
    Subtraction,  // subtractions, compares and tests
    IncDec,
    ClearNegCom,
    Logic,
    Shift,
    DecimalAdjust,
    MultiplyDivide,
    FlagsAndOthers,
    Pseudo,
    Branch,  // relative branches, BSR included
    Jump,    // JMP, JSR, RTS
    Stack,
    NotImplemented,
};

// How PerformInstruction obtains the operand before executing.
enum class OperandKind {
    None,
    Value,           // GetOPerand2 in the line's mode
    Store,           // written with PutOperand while executing
    Modify,          // mode 0: the register itself; otherwise a memory byte
    OwnRegister,     // INX and the like: the register's value, mode 0
    RelativeTarget,  // a target line, sign-extended from 8 bits
    AbsoluteTarget,  // a target line, not sign-extended
};

// Which registers are shown after executing.
enum class Display {
    Nothing,
    Register,            // the register, with the flags
    RegisterUnlessMemory,
    MakeA,               // A with the flags; A becomes the palette's register
    MakeB,               // B with the flags; B becomes the palette's register
    IndexAndStack,       // X, Y and SP
    Exchange,            // D with the flags, X and Y
    Ccr,
    A,
    MultiplyDivide,      // D (and X for IDIV) with the flags
    ProgramCounter,
};

struct Instruction {
    std::string_view name;      // the mnemonic name table
    std::string_view lineStem;  // what the line's mnemonic field starts with
    Family family;
    OperandKind operand;
    Display display;
};

namespace instruction_rows {
using F = Family;
using O = OperandKind;
using D = Display;

inline constexpr std::array<Instruction, kInstructionCount> kInstructionSet{{
    /* 0 */ {"LDA", "LDA", F::LoadStore, O::Value, D::Register},
    /* 1 */ {"STA", "STA", F::LoadStore, O::Store, D::Nothing},
    /* 2 */ {"ADD", "ADD", F::Addition, O::Value, D::Register},
    /* 3 */ {"SUB", "SUB", F::Subtraction, O::Value, D::Register},
    /* 4 */ {"ADC", "ADC", F::Addition, O::Value, D::Register},
    /* 5 */ {"SBC", "SBC", F::Subtraction, O::Value, D::Register},
    /* 6 */ {"ASL", "ASL", F::Shift, O::Modify, D::RegisterUnlessMemory},
    /* 7 */ {"LSL", "LSL", F::Shift, O::Modify, D::RegisterUnlessMemory},
    /* 8 */ {"ROL", "ROL", F::Shift, O::Modify, D::RegisterUnlessMemory},
    /* 9 */ {"CLR", "CLR", F::ClearNegCom, O::Modify, D::RegisterUnlessMemory},
    /* 10 */ {"NEG", "NEG", F::ClearNegCom, O::Modify, D::RegisterUnlessMemory},
    /* 11 */ {"COM", "COM", F::ClearNegCom, O::Modify, D::RegisterUnlessMemory},
    /* 12 */ {"ABA", "ABA", F::Addition, O::None, D::MakeA},
    /* 13 */ {"SBA", "SBA", F::Subtraction, O::None, D::MakeA},
    /* 14 */ {"SEC", "SEC", F::FlagsAndOthers, O::None, D::Nothing},
    /* 15 */ {"CLC", "CLC", F::FlagsAndOthers, O::None, D::Nothing},
    /* 16 */ {"DAA", "DAA", F::DecimalAdjust, O::None, D::MakeA},
    /* 17 */ {"ORA", "ORA", F::Logic, O::Value, D::Register},
    /* 18 */ {"AND", "AND", F::Logic, O::Value, D::Register},
    /* 19 */ {"EOR", "EOR", F::Logic, O::Value, D::Register},
    /* 20 */ {"TBA", "TBA", F::Transfer, O::None, D::MakeA},
    /* 21 */ {"TAB", "TAB", F::Transfer, O::None, D::MakeB},
    /* 22 */ {"CBA", "CBA", F::Subtraction, O::None, D::Nothing},
    /* 23 */ {"INC", "INC", F::IncDec, O::Modify, D::RegisterUnlessMemory},
    /* 24 */ {"DEC", "DEC", F::IncDec, O::Modify, D::RegisterUnlessMemory},
    /* 25 */ {"CLV", "CLV", F::FlagsAndOthers, O::None, D::Nothing},
    /* 26 */ {"SEV", "SEV", F::FlagsAndOthers, O::None, D::Nothing},
    /* 27 */ {"BRA", "BRA", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 28 */ {"", "", F::NotImplemented, O::None, D::Nothing},
    /* 29 */ {"", "", F::NotImplemented, O::None, D::Nothing},
    /* 30 */ {"BNE", "BNE", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 31 */ {"BEQ", "BEQ", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 32 */ {"EQU", "EQU", F::Pseudo, O::None, D::Nothing},
    /* 33 */ {"   ", "   ", F::Pseudo, O::None, D::Nothing},
    /* 34 */ {"*  ", "*  ", F::Pseudo, O::None, D::Nothing},
    /* 35 */ {"ORG", "ORG", F::Pseudo, O::Value, D::ProgramCounter},
    /* 36 */ {"LD", "LD", F::LoadStore, O::Value, D::Register},
    /* 37 */ {"ST", "ST", F::LoadStore, O::Store, D::Nothing},
    /* 38 */ {"IN", "IN", F::IncDec, O::OwnRegister, D::Register},
    /* 39 */ {"DE", "DE", F::IncDec, O::OwnRegister, D::Register},
    /* 40 */ {"CP", "CP", F::Subtraction, O::Value, D::Nothing},
    /* 41 */ {"TSX", "TSX", F::Transfer, O::None, D::IndexAndStack},
    /* 42 */ {"TXS", "TXS", F::Transfer, O::None, D::IndexAndStack},
    /* 43 */ {"TSY", "TSY", F::Transfer, O::None, D::IndexAndStack},
    /* 44 */ {"TYS", "TYS", F::Transfer, O::None, D::IndexAndStack},
    /* 45 */ {"XGDX", "XGDX", F::Transfer, O::None, D::Exchange},
    /* 46 */ {"XGDY", "XGDY", F::Transfer, O::None, D::Exchange},
    /* 47 */ {"PSHA", "PSH", F::Stack, O::None, D::Nothing},
    /* 48 */ {"PULA", "PUL", F::Stack, O::None, D::Nothing},
    /* 49 */ {"JMP", "JMP", F::Jump, O::AbsoluteTarget, D::ProgramCounter},
    /* 50 */ {"JSR", "JSR", F::Jump, O::AbsoluteTarget, D::ProgramCounter},
    /* 51 */ {"BSR", "BSR", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 52 */ {"RTS", "RTS", F::Jump, O::None, D::ProgramCounter},
    /* 53 */ {"TAP", "TAP", F::Transfer, O::None, D::Ccr},
    /* 54 */ {"TPA", "TPA", F::Transfer, O::None, D::A},
    /* 55 */ {"TST", "TST", F::Subtraction, O::Modify, D::RegisterUnlessMemory},
    /* 56 */ {"BSET", "BSET", F::NotImplemented, O::None, D::Nothing},
    /* 57 */ {"BCLR", "BCLR", F::NotImplemented, O::None, D::Nothing},
    /* 58 */ {"BRSET", "BRSET", F::NotImplemented, O::None, D::Nothing},
    /* 59 */ {"BRCLR", "BRCLR", F::NotImplemented, O::None, D::Nothing},
    /* 60 */ {"ALSD", "ALSD", F::NotImplemented, O::None, D::Nothing},
    /* 61 */ {"LSLD", "LSLD", F::NotImplemented, O::None, D::Nothing},
    /* 62 */ {"CMP", "CMP", F::Subtraction, O::Value, D::Nothing},
    /* 63 */ {"BIT", "BIT", F::Logic, O::Value, D::Nothing},
    /* 64 */ {"BLS", "BLS", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 65 */ {"BLO", "BLO", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 66 */ {"BHS", "BHS", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 67 */ {"BHI", "BHI", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 68 */ {"BLE", "BLE", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 69 */ {"BLT", "BLT", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 70 */ {"BGE", "BGE", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 71 */ {"BGT", "BGT", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 72 */ {"BMI", "BMI", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 73 */ {"BPL", "BPL", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 74 */ {"BCS", "BCS", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 75 */ {"BCC", "BCC", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 76 */ {"BVS", "BVS", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 77 */ {"BVC", "BVC", F::Branch, O::RelativeTarget, D::ProgramCounter},
    /* 78 */ {"MUL", "MUL", F::MultiplyDivide, O::None, D::MultiplyDivide},
    /* 79 */ {"IDIV", "IDIV", F::MultiplyDivide, O::None, D::MultiplyDivide},
    /* 80 */ {"FDIV", "FDIV", F::MultiplyDivide, O::None, D::MultiplyDivide},
    /* 81 */ {"NOP", "NOP", F::FlagsAndOthers, O::None, D::Nothing},
    /* 82 */ {"STOP", "STOP", F::Pseudo, O::None, D::Nothing},
    /* 83 */ {"START", "START", F::Pseudo, O::None, D::Nothing},
    /* 84 */ {"OUTA", "OUT", F::FlagsAndOthers, O::None, D::Nothing},
    /* 85 */ {"FCB", "FCB", F::Pseudo, O::Value, D::ProgramCounter},
}};

// What a code outside 0-85 reads as: nameless, and not implemented. Tables by row (the
// executor's performers) hold it after the instruction set's rows, at kUnknownCodeRow.
inline constexpr Instruction kNotImplementedRow{"", "", F::NotImplemented, O::None, D::Nothing};
inline constexpr int kUnknownCodeRow = kInstructionCount;

// Every code named above points at its own row.
struct NamedCode {
    MnemonicCode code;
    std::string_view name;
};
inline constexpr NamedCode kNamedCodes[] = {
    {code::LDA, "LDA"},     {code::STA, "STA"},     {code::ADD, "ADD"},     {code::SUB, "SUB"},
    {code::ADC, "ADC"},     {code::SBC, "SBC"},     {code::ASL, "ASL"},     {code::LSL, "LSL"},
    {code::ROL, "ROL"},     {code::CLR, "CLR"},     {code::NEG, "NEG"},     {code::COM, "COM"},
    {code::ABA, "ABA"},     {code::SBA, "SBA"},     {code::SEC, "SEC"},     {code::CLC, "CLC"},
    {code::DAA, "DAA"},     {code::ORA, "ORA"},     {code::AND, "AND"},     {code::EOR, "EOR"},
    {code::TBA, "TBA"},     {code::TAB, "TAB"},     {code::CBA, "CBA"},     {code::INC, "INC"},
    {code::DEC, "DEC"},     {code::CLV, "CLV"},     {code::SEV, "SEV"},     {code::BRA, "BRA"},
    {code::BNE, "BNE"},     {code::BEQ, "BEQ"},     {code::EQU, "EQU"},     {code::LABEL, "   "},
    {code::COMMENT, "*  "}, {code::ORG, "ORG"},     {code::LD, "LD"},       {code::ST, "ST"},
    {code::IN, "IN"},       {code::DE, "DE"},       {code::CP, "CP"},       {code::TSX, "TSX"},
    {code::TXS, "TXS"},     {code::TSY, "TSY"},     {code::TYS, "TYS"},     {code::XGDX, "XGDX"},
    {code::XGDY, "XGDY"},   {code::PSHA, "PSHA"},   {code::PULA, "PULA"},   {code::JMP, "JMP"},
    {code::JSR, "JSR"},     {code::BSR, "BSR"},     {code::RTS, "RTS"},     {code::TAP, "TAP"},
    {code::TPA, "TPA"},     {code::TST, "TST"},     {code::BSET, "BSET"},   {code::BCLR, "BCLR"},
    {code::BRSET, "BRSET"}, {code::BRCLR, "BRCLR"}, {code::ALSD, "ALSD"},   {code::LSLD, "LSLD"},
    {code::CMP, "CMP"},     {code::BIT, "BIT"},     {code::BLS, "BLS"},     {code::BLO, "BLO"},
    {code::BHS, "BHS"},     {code::BHI, "BHI"},     {code::BLE, "BLE"},     {code::BLT, "BLT"},
    {code::BGE, "BGE"},     {code::BGT, "BGT"},     {code::BMI, "BMI"},     {code::BPL, "BPL"},
    {code::BCS, "BCS"},     {code::BCC, "BCC"},     {code::BVS, "BVS"},     {code::BVC, "BVC"},
    {code::MUL, "MUL"},     {code::IDIV, "IDIV"},   {code::FDIV, "FDIV"},   {code::NOP, "NOP"},
    {code::STOP, "STOP"},   {code::START, "START"}, {code::OUTA, "OUTA"},   {code::FCB, "FCB"},
};
consteval bool EveryNamedCodeHasItsRow() {
    for (const NamedCode& named : kNamedCodes) {
        if (!IsInstructionRow(named.code)) return false;
        if (kInstructionSet[IndexOf(named.code)].name != named.name) return false;
        for (const NamedCode& other : kNamedCodes) {
            if (&other != &named && other.code == named.code) return false;
        }
    }
    return true;
}
static_assert(EveryNamedCodeHasItsRow(), "a named mnemonic code points at another instruction's row");
}  // namespace instruction_rows
using instruction_rows::kInstructionSet;
using instruction_rows::kNotImplementedRow;
using instruction_rows::kUnknownCodeRow;


// The row of a code; codes outside 0-85 read as kNotImplementedRow.
const Instruction& InstructionFor(MnemonicCode mnemonicCode);

// Lines that reference the address label table (branches and jumps with a target).
bool TakesTargetLine(MnemonicCode mnemonicCode);
// Lines whose operand may name an equate.
bool TakesEquateOperand(MnemonicCode mnemonicCode);

// The special lines that carry text only.
inline constexpr std::string_view kStartLine = "****START*****";
inline constexpr std::string_view kStopLine = "****STOP******";

}  // namespace hc11
