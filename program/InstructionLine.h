// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instruction line: one fixed-column text that carries the readable assembly (label,
// mnemonic, operand) and the numeric fields (mnemonic code, addressing mode, register,
// symbol index) the rest of the program reads back from it.
//
//   columns 1-7 label | 8-15 mnemonic | 16 "#" or blank | 17-26 operand and ",X"/",Y" |
//   27-28 blanks | 29-31 code | 34-36 mode | 39-41 register | 44-46 symbol index

#include <string>
#include <string_view>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"  // SignedDecimal, used with line numbers

namespace hc11 {

// Formats a line. For the comment, START and STOP codes `label` is the whole line.
std::string FormatInstructionLine(MnemonicCode mnemonicCode, Register reg, AddressingMode mode, std::string_view label,
                                  std::string_view operandText, int symbolIndex);

// Field readers. Numeric columns that are not number text read as 0 for the code and
// -1 for the others.
MnemonicCode LineCode(std::string_view line);
AddressingMode LineMode(std::string_view line);
Register LineRegister(std::string_view line);
int LineSymbolIndex(std::string_view line);
// The ten characters from column 17: operand text and index suffix.
std::string LineOperandText(std::string_view line);

// Names as the symbol tables compare them (surrounding blanks removed): the label column
// (columns 1-6) and the operand (six characters from column 17, without an index suffix).
std::string LineLabelName(std::string_view line);
std::string LineOperandName(std::string_view line);

// The operand value a line records: its operand text without the leading "$", read as
// hexadecimal (0 when no digits follow).
int LineOperandValue(std::string_view operandText);

}  // namespace hc11
