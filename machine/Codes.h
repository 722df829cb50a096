// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The codes shared by the machine, the instruction lines and the palette: registers, flag
// positions, addressing modes and mnemonic codes.

#include <array>
#include <cstddef>
#include <string_view>

namespace hc11 {

// Registers: the index into the register value table and the panel's boxes. A program
// file's register column may hold a number that names none; RegisterNumbered keeps it, so
// such a line writes back as it was read and, as every register access checks IsRegister,
// reads 0 and stores nothing.
enum class Register : int { None = -1, A, B, D, CCR, X, Y, SP, PC };
inline constexpr Register kRegNone = Register::None;  // a memory byte
inline constexpr Register kRegA = Register::A;
inline constexpr Register kRegB = Register::B;
inline constexpr Register kRegD = Register::D;
inline constexpr Register kRegCCR = Register::CCR;
inline constexpr Register kRegX = Register::X;
inline constexpr Register kRegY = Register::Y;
inline constexpr Register kRegSP = Register::SP;
inline constexpr Register kRegPC = Register::PC;
inline constexpr int kRegisterCount = 8;
inline constexpr std::array<Register, kRegisterCount> kAllRegisters{kRegA, kRegB,  kRegD,  kRegCCR,
                                                                   kRegX, kRegY, kRegSP, kRegPC};

constexpr bool IsRegister(Register reg) { return reg >= kRegA && reg <= kRegPC; }
// The index into tables by register; only for a register IsRegister accepts.
constexpr std::size_t IndexOf(Register reg) { return static_cast<std::size_t>(reg); }
// The file's number and back: the reading and writing edge of the register column.
constexpr Register RegisterNumbered(int number) { return static_cast<Register>(number); }
constexpr int NumberOf(Register reg) { return static_cast<int>(reg); }

struct RegisterInfo {
    std::string_view caption;  // in the register panel
    std::string_view letter;   // appended to mnemonics (LDAA, LDX, PSHB)
    int width;                 // bits
};

inline constexpr std::array<RegisterInfo, kRegisterCount> kRegisters{{
    {"A", "A", 8},
    {"B", "B", 8},
    {"D", "D", 16},
    {"CCR", "", 8},
    {"IX", "X", 16},
    {"IY", "Y", 16},
    {"SP", "S", 16},
    {"PC", "", 16},
}};

// Operand width of an instruction working on the register (none: a memory byte).
constexpr int RegisterWidth(Register reg) {
    return (reg == kRegNone || reg == kRegA || reg == kRegB || reg == kRegCCR) ? 8 : 16;
}
constexpr std::string_view RegisterLetter(Register reg) {
    return IsRegister(reg) ? kRegisters[IndexOf(reg)].letter : std::string_view{};
}

// Flag positions: the character positions (1-based) of the flags in the CCR's binary
// text "SXHI NZVC"; position 5 is the blank.
inline constexpr int kFlagS = 1;
inline constexpr int kFlagX = 2;
inline constexpr int kFlagH = 3;
inline constexpr int kFlagI = 4;
inline constexpr int kFlagN = 6;
inline constexpr int kFlagZ = 7;
inline constexpr int kFlagV = 8;
inline constexpr int kFlagC = 9;
inline constexpr int kFlagPositions = 9;

struct FlagInfo {
    char letter;
    int position;
};
// In the order FlagsString shows them.
inline constexpr std::array<FlagInfo, 8> kFlags{{
    {'S', kFlagS}, {'X', kFlagX}, {'H', kFlagH}, {'I', kFlagI},
    {'N', kFlagN}, {'Z', kFlagZ}, {'V', kFlagV}, {'C', kFlagC},
}};

// Addressing modes; the first five are also the palette's mode options, in order. Like
// the register column, the mode column of a file keeps a number that names no mode.
enum class AddressingMode : int { None = -1, Immediate, Direct, Extended, IndexedX, IndexedY, Target };
inline constexpr AddressingMode kModeNone = AddressingMode::None;
inline constexpr AddressingMode kModeImmediate = AddressingMode::Immediate;
inline constexpr AddressingMode kModeDirect = AddressingMode::Direct;
inline constexpr AddressingMode kModeExtended = AddressingMode::Extended;
inline constexpr AddressingMode kModeIndexedX = AddressingMode::IndexedX;
inline constexpr AddressingMode kModeIndexedY = AddressingMode::IndexedY;
inline constexpr AddressingMode kModeTarget = AddressingMode::Target;  // a branch or jump target line

// The mode options of the palette: immediate to indexed by Y.
constexpr bool IsModeOption(AddressingMode mode) { return mode >= kModeImmediate && mode <= kModeIndexedY; }
constexpr AddressingMode ModeNumbered(int number) { return static_cast<AddressingMode>(number); }
constexpr int NumberOf(AddressingMode mode) { return static_cast<int>(mode); }

// The rows of the instruction set.
inline constexpr int kInstructionCount = 86;

// Mnemonic codes: the row of the instruction set and the palette's button of an
// instruction. Rows 28 and 29 have no instruction. A program file's code column may hold a
// number outside the rows; MnemonicNumbered keeps it, and it reads as kNotImplementedRow.
enum class MnemonicCode : int {
    LDA = 0, STA = 1, ADD = 2, SUB = 3, ADC = 4, SBC = 5, ASL = 6, LSL = 7, ROL = 8, CLR = 9, NEG = 10,
    COM = 11, ABA = 12, SBA = 13, SEC = 14, CLC = 15, DAA = 16, ORA = 17, AND = 18, EOR = 19, TBA = 20,
    TAB = 21, CBA = 22, INC = 23, DEC = 24, CLV = 25, SEV = 26, BRA = 27, BNE = 30, BEQ = 31, EQU = 32,
    LABEL = 33, COMMENT = 34, ORG = 35, LD = 36, ST = 37, IN = 38, DE = 39, CP = 40, TSX = 41, TXS = 42,
    TSY = 43, TYS = 44, XGDX = 45, XGDY = 46, PSHA = 47, PULA = 48, JMP = 49, JSR = 50, BSR = 51, RTS = 52,
    TAP = 53, TPA = 54, TST = 55, BSET = 56, BCLR = 57, BRSET = 58, BRCLR = 59, ALSD = 60, LSLD = 61,
    CMP = 62, BIT = 63, BLS = 64, BLO = 65, BHS = 66, BHI = 67, BLE = 68, BLT = 69, BGE = 70, BGT = 71,
    BMI = 72, BPL = 73, BCS = 74, BCC = 75, BVS = 76, BVC = 77, MUL = 78, IDIV = 79, FDIV = 80, NOP = 81,
    STOP = 82, START = 83, OUTA = 84, FCB = 85,
};
// Other code names them code::NAME.
namespace code {
using enum MnemonicCode;
}  // namespace code

constexpr int NumberOf(MnemonicCode code) { return static_cast<int>(code); }
// The file's number as a code, at the reading edge of the code column.
constexpr MnemonicCode MnemonicNumbered(int number) { return static_cast<MnemonicCode>(number); }
constexpr bool IsInstructionRow(MnemonicCode code) { return NumberOf(code) >= 0 && NumberOf(code) < kInstructionCount; }
// The index into tables by code; only for a code IsInstructionRow accepts.
constexpr std::size_t IndexOf(MnemonicCode code) { return static_cast<std::size_t>(code); }
// Every code of the rows, in order (28 and 29 included), for a pass over the palette's buttons.
inline constexpr std::array<MnemonicCode, kInstructionCount> kAllMnemonicCodes = [] {
    std::array<MnemonicCode, kInstructionCount> codes{};
    for (int row = 0; row < kInstructionCount; ++row) codes[static_cast<std::size_t>(row)] = MnemonicNumbered(row);
    return codes;
}();

// The operand of an entry that has still to be asked for.
inline constexpr int kNoOperand = -1000;

// RAM.
inline constexpr int kRamSize = 512;
inline constexpr int kLastAddress = 0x1FF;

}  // namespace hc11
