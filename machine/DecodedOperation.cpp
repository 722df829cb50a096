// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/DecodedOperation.h"

#include "machine/Codes.h"
#include "machine/OperandAddressing.h"

namespace hc11 {

// Prepares instructions ahead of execution, so that a line's operand need not be resolved and
// checked at every run. DecodeOperation fills in the instruction, mode and width; DecodeLine adds
// the operand, asks FirstOperandAccess how it will be used, then looks up its symbol and checks
// its range. Only an operand that passes is marked Checked; every earlier return leaves the
// recorded operand and symbol in state FromLine.
std::optional<OperandAccess> FirstOperandAccess(OperandKind kind, AddressingMode mode, int width) {
    switch (kind) {
        case OperandKind::Value:
        case OperandKind::Store: return OperandAccess{mode, width};
        // Mode 0 means the register itself; any other a memory byte.
        case OperandKind::Modify:
            if (mode == kModeImmediate) return std::nullopt;
            return OperandAccess{mode, 8};
        case OperandKind::RelativeTarget:
        case OperandKind::AbsoluteTarget: return OperandAccess{kModeTarget, 8};
        case OperandKind::OwnRegister:
        case OperandKind::None: break;
    }
    return std::nullopt;
}

DecodedOperation DecodeOperation(MnemonicCode code, Register reg, AddressingMode mode, OperandState state) {
    DecodedOperation op;
    op.instruction = &InstructionFor(code);
    // The code itself is kept in op.code, so only the table row falls back.
    op.row = IsInstructionRow(code) ? NumberOf(code) : kUnknownCodeRow;
    op.code = code;
    op.reg = reg;
    op.mode = mode;
    op.width = RegisterWidth(reg);
    op.state = state;
    // ORG and FCB take immediate values of their own width.
    if (code == code::ORG) {
        op.width = 16;
        op.mode = kModeImmediate;
    } else if (code == code::FCB) {
        op.width = 8;
        op.mode = kModeImmediate;
    }
    return op;
}

DecodedOperation DecodeLine(MnemonicCode code, Register reg, AddressingMode mode, std::int32_t operand, int symbol,
                            const SymbolLookup* symbols) {
    DecodedOperation op = DecodeOperation(code, reg, mode, OperandState::FromLine);
    op.operand = operand;
    op.symbol = symbol;
    // Uses op's mode and width, not the parameters, because DecodeOperation may have replaced them
    // for ORG and FCB.
    const std::optional<OperandAccess> access = FirstOperandAccess(op.instruction->operand, op.mode, op.width);
    if (!access || op.instruction->family == Family::NotImplemented) return op;
    std::int32_t value = operand;
    if (symbol != -1) {
        // Without symbol tables a symbol counts as not found, and the line stays FromLine.
        const std::optional<std::int32_t> found = symbols ? LookUpSymbol(*symbols, symbol, access->mode) : std::nullopt;
        if (!found) return op;
        value = *found;
    }
    if (FindRangeFault(value, access->mode, access->width) != RangeFault::None) return op;
    op.operand = value;
    op.state = OperandState::Checked;
    return op;
}

}  // namespace hc11
