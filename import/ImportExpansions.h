// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Instructions the simulator does not have, written as sequences of the ones it has that
// give the same registers, memory and carry: right shifts as left rotations through the
// carry (in the 9-bit ring of carry and byte, eight rotations left are one right), and ABX
// and ABY through an exchange with D, with the flags kept.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "import/ImportMnemonics.h"

namespace hc11 {

struct ExpandedLine {
    std::string label;
    std::string mnemonic;
    std::string operand;
};

// The operand text of a RAM cell: two digits (direct) below $100, else four.
std::string CellText(int address);

// A right shift of a register, or with `memory` (the operand as written for the
// simulator) of a memory byte; an ASR uses the cell `scratch`.
std::vector<ExpandedLine> RightShiftLines(const MnemonicRule& rule, const std::string& memory, int scratch);
// What the report says of it: what the line became, and the flags that differ from the CPU's.
std::string RightShiftNote(const MnemonicRule& rule, bool memory, int scratch);

// ABX or ABY: the three labels the flag tests branch to, the three cells from `scratch`
// on and the byte below the stack.
std::vector<ExpandedLine> IndexAddLines(const MnemonicRule& rule, const std::array<std::string, 3>& labels,
                                        int scratch);
std::string IndexAddNote(const MnemonicRule& rule, int lines, int scratch);

}  // namespace hc11
