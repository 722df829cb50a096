// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the import does with each mnemonic and directive of an ordinary Motorola-syntax
// 68HC11 source: one table row per word, looked up in upper case.

#include <string_view>

namespace hc11 {

enum class ImportAction {
    Inherent,        // no operand; written as `output`, or as the word itself
    Operand,         // immediate, direct, extended or indexed operand
    Store,           // as Operand, but an immediate value is refused
    Modify,          // a memory byte: direct, extended or indexed
    Branch,          // relative branch to a program line
    Jump,            // JMP, JSR
    BytePair,        // ADDD, SUBD: `output` on the low byte, then `second` on the high byte
    ShiftPair,       // ASLD, LSLD: `output` then `second`, both without operand
    RightShift,      // ASR, LSR, ROR and their register forms: eight left rotations `output`
                     // (then eight of `second`, for LSRD) after the carry is made `shiftIn`
    IndexAdd,        // ABX, ABY: the index register plus B through the exchange `output`
    NeverBranch,     // BRN: written as `output`
    Untranslatable,  // kept as a comment; `lack` says why
    Org,
    Equ,
    Set,
    Reserve,  // RMB, DS: `width` bytes per unit, not initialised
    Bytes,    // FCB, DB
    Words,    // FDB, DW: high byte first
    Chars,    // FCC: one byte per character
    Zeros,    // BSZ, ZMB: reserved and cleared
    Fill,     // FILL value,count: `count` bytes of `value`
    End,
    Listing,  // listing control without effect on the program
};

// Why a word cannot be written for the simulator.
enum class ImportLack {
    None,
    NotInSet,        // the simulator has no such instruction
    NotImplemented,  // the simulator knows the word but does not carry it out
    NoInterrupts,
    Include,
};

// What a right shift moves into bit 7.
enum class ShiftIn {
    Carry,  // ROR
    Zero,   // LSR
    Sign,   // ASR: bit 7 stays
};

// How the operand field is delimited on the source line.
enum class OperandSyntax {
    None,       // no operand: what follows the mnemonic is a comment
    Plain,      // up to the first blank ("'c" character constants may hold a blank)
    Strings,    // as Plain, with quoted strings that may hold blanks
    Delimited,  // FCC: the first character delimits a string
    Rest,       // the rest of the line up to a ";" comment
};

struct MnemonicRule {
    std::string_view word;  // upper case, as the source writes it
    ImportAction action;
    OperandSyntax syntax;
    std::string_view output = {};  // the system's mnemonic, when it differs from `word`
    std::string_view second = {};  // the second instruction of a pair
    int width = 8;                 // operand width in bits; Reserve: bytes per unit
    ImportLack lack = ImportLack::None;
    bool pointer = false;  // loads or compares an address (LDX, LDY, CPX, CPY)
    ShiftIn shiftIn = ShiftIn::Carry;  // RightShift
};

// The row for an upper-case word, or nullptr for a word the import does not know.
const MnemonicRule* FindMnemonicRule(std::string_view upperWord);

// The mnemonic a translated line carries for the rule.
std::string_view OutputMnemonic(const MnemonicRule& rule);

bool IsDataAction(ImportAction action);
bool IsInstructionAction(ImportAction action);

}  // namespace hc11
