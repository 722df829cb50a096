// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of assembly source split into its fields, and the addressing mode its operand
// asks for. Only the first 30 characters of a line count.

#include <string>
#include <string_view>

#include "machine/Codes.h"

namespace hc11 {

inline constexpr std::size_t kSourceSignificantColumns = 30;

struct SourceFields {
    std::string text;  // the line cut to 30 characters, blanks at the right end removed
    bool comment = false;  // the text starts with "*"
    std::string label;     // a name in column 1
    std::string mnemonic;  // the next name
    bool immediate = false;  // "#" where the operand begins, or no operand at all
    std::string operand;   // the run of non-blank characters after the "#", as written
    bool operator==(const SourceFields&) const = default;
};

// Fields of a comment line are left empty: its text is the whole comment. `significant`
// other than 30 shows what a line would read as uncut.
SourceFields SplitSourceLine(std::string_view line, std::size_t significant = kSourceSignificantColumns);

struct AddressingChoice {
    AddressingMode mode;  // immediate to indexed by Y
    std::string operand;  // the offset alone for an indexed operand
};

// The mode for an operand already through the hex prefix rule: immediate; ",X" or ",Y"
// (upper case) with the text before it; a value below 256 (a name reads 0) direct; else
// extended.
AddressingChoice ChooseAddressingMode(std::string_view operand, bool immediate);

}  // namespace hc11
