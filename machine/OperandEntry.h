#pragma once
// The seam to instruction entry: what an instruction entered from the palette (or
// replayed by the file reader) asks the user, or takes from the answers preset for it.
// Instruction execution calls it only when the operand came in as the no-operand marker.

#include <cstdint>
#include <string>

namespace hc11 {

struct OperandAnswer {
    std::int32_t operand = 0;
    std::string operandText;    // a chosen label or equate name; empty for a number
    int symbolIndex = -1;
    bool skipRangeChecks = false;  // a file replay that takes its names from the tables
};

class OperandEntry {
public:
    virtual ~OperandEntry() = default;
    // The operand question of an instruction in this addressing mode and width.
    virtual OperandAnswer obtainOperand(int mode, int width) = 0;
    // ORG: asks again for the origin while the value is above $1EF; returns the value kept.
    virtual std::int32_t confirmOrigin(std::int32_t value) = 0;
    // Entry of the pseudo-instructions that only name things or record text: label, EQU,
    // comment, START and STOP.
    virtual void enterPseudoInstruction(int mnemonicCode) = 0;
};

}  // namespace hc11
