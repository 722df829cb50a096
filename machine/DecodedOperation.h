// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An instruction worked out once, ahead of its executions: the row of the instruction set,
// the mode and width it executes with, and for a line its operand, resolved through the
// symbol tables and range-checked ahead when it passes. The instruction list keeps one per
// line until the line, or the symbol tables it names, change.

#include <cstdint>
#include <optional>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "machine/Operand.h"
#include "machine/SymbolLookup.h"

namespace hc11 {

struct DecodedOperation {
    const Instruction* instruction = nullptr;
    int row = 0;  // of the instruction set; a code outside it has the unimplemented row
    MnemonicCode code = code::LDA;
    Register reg = kRegNone;
    AddressingMode mode = kModeNone;   // ORG and FCB: immediate
    int width = 8;   // ORG: 16; FCB: 8; otherwise the register's
    // A line's operand: its number, or once resolved ahead the symbol's value.
    std::int32_t operand = 0;
    int symbol = -1;
    // Checked when the operand was resolved and passed its range checks ahead; otherwise the
    // fetch resolves and checks it, with the messages that brings, at every execution.
    OperandState state = OperandState::FromLine;
};

// The mode and width of an instruction's first operand access (its fetch, or the store of a
// store instruction); no value for one that takes no operand through the addressing.
struct OperandAccess {
    AddressingMode mode;
    int width;
};
std::optional<OperandAccess> FirstOperandAccess(OperandKind kind, AddressingMode mode, int width);

// The instruction of a code with a register and a mode; its operand still to be fetched.
DecodedOperation DecodeOperation(MnemonicCode code, Register reg, AddressingMode mode, OperandState state);

// A line's instruction with the operand it records: a symbol is looked up and the range
// checks are made once, now. An operand that fails either is left to the fetch, which shows
// the message each time the line runs.
DecodedOperation DecodeLine(MnemonicCode code, Register reg, AddressingMode mode, std::int32_t operand, int symbol,
                            const SymbolLookup* symbols);

}  // namespace hc11
