// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small integer codes shared by the machine, the instruction lines and the palette:
// registers, flag positions and addressing modes. -1 means none throughout.

#include <array>
#include <string_view>

namespace hc11 {

// Register codes (the index into the register value table and the panel's boxes).
inline constexpr int kRegNone = -1;  // a memory byte
inline constexpr int kRegA = 0;
inline constexpr int kRegB = 1;
inline constexpr int kRegD = 2;
inline constexpr int kRegCCR = 3;
inline constexpr int kRegX = 4;
inline constexpr int kRegY = 5;
inline constexpr int kRegSP = 6;
inline constexpr int kRegPC = 7;
inline constexpr int kRegisterCount = 8;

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

// Operand width of an instruction working on the register (-1: a memory byte).
constexpr int RegisterWidth(int reg) {
    return (reg == kRegNone || reg == kRegA || reg == kRegB || reg == kRegCCR) ? 8 : 16;
}
constexpr std::string_view RegisterLetter(int reg) {
    return (reg >= 0 && reg < kRegisterCount) ? kRegisters[static_cast<std::size_t>(reg)].letter : std::string_view{};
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

// Addressing mode codes.
inline constexpr int kModeNone = -1;
inline constexpr int kModeImmediate = 0;
inline constexpr int kModeDirect = 1;
inline constexpr int kModeExtended = 2;
inline constexpr int kModeIndexedX = 3;
inline constexpr int kModeIndexedY = 4;
inline constexpr int kModeTarget = 5;  // a branch or jump target line

// The operand of an entry that has still to be asked for.
inline constexpr int kNoOperand = -1000;

// RAM.
inline constexpr int kRamSize = 512;
inline constexpr int kLastAddress = 0x1FF;

}  // namespace hc11
