// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An instruction's operand as one value, and the names that say where an instruction and
// its operand come from.

#include <cstdint>
#include <string>

namespace hc11 {

struct Operand {
    std::int32_t value = 0;
    std::string text;  // the label or equate it was given as; empty for a number
    int symbol = -1;   // the symbol table row behind the name; -1 none
};

// An instruction is entered (from the palette or a file replay: executed at once, then
// recorded as a line) or run from a line of the list.
enum class Invocation { Entry, Run };

// How an operand stands when it is fetched.
enum class OperandState {
    Ask,          // an entry: still to be asked for
    FromLine,     // read from a line: a symbol index is resolved through the tables
    Answered,     // asked already: used as it stands, still range-checked
    Unchecked,    // answered by a file replay: used as it stands, not range-checked
    Placeholder,  // a replayed name the purges resolve later: 0, unchecked, no memory access
    Refused,      // a mode the instruction does not take, reported once: 0, no memory access
    Checked,      // read from a line, resolved and range-checked when the line was decoded
};

// The symbol indices a file replay writes until the purges give real rows.
inline constexpr int kLabelPlaceholder = -9999;
inline constexpr int kEquatePlaceholder = -8888;
constexpr bool IsPlaceholderSymbol(int symbol) { return symbol == kLabelPlaceholder || symbol == kEquatePlaceholder; }

}  // namespace hc11
