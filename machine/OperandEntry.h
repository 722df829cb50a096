// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam to instruction entry: what an instruction entered from the palette (or replayed
// by the file reader) asks the user, or takes from the answers preset for it. Execution
// calls it only for an entry, and only through the questions handed to it.

#include <cstdint>
#include <string>

#include "machine/Codes.h"
#include "machine/Operand.h"

namespace hc11 {

struct OperandAnswer {
    std::int32_t operand = 0;
    std::string operandText;  // a chosen label or equate name; empty for a number
    int symbolIndex = -1;
    // A file replay that takes its names from the tables: nothing is range-checked, and a
    // name the purges resolve later (a placeholder row) is not even accessed.
    bool skipRangeChecks = false;

    Operand asOperand() const { return Operand{operand, operandText, symbolIndex}; }
};

class OperandEntry {
public:
    virtual ~OperandEntry() = default;
    // The operand question of an instruction in this addressing mode and width.
    virtual OperandAnswer obtainOperand(AddressingMode mode, int width) = 0;
    // ORG: asks again for the origin while the value is above $1EF; returns the value kept.
    virtual std::int32_t confirmOrigin(std::int32_t value) = 0;
};

}  // namespace hc11
